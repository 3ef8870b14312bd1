/*
 * Reads and writes anchors as text, and converts between screen points and an element's own units.
 * The conversions take a new placement on each call, so they follow a change to the tree at once,
 * at the cost of working out the layout again.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/declare.h"
#include "engine/ui/placement.h"

namespace merinth {
namespace {

// Each is x0, y0, x1, y1 with y up, so "top-stretch" runs along the whole upper edge.
const std::map<std::string_view, Vec4> kNamedAnchors = {
    {"top-left", {0, 1, 0, 1}},       {"top", {.5, 1, .5, 1}},        {"top-right", {1, 1, 1, 1}},
    {"left", {0, .5, 0, .5}},         {"center", {.5, .5, .5, .5}},   {"right", {1, .5, 1, .5}},
    {"bottom-left", {0, 0, 0, 0}},    {"bottom", {.5, 0, .5, 0}},     {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},           {"top-stretch", {0, 1, 1, 1}},  {"middle-stretch", {0, .5, 1, .5}},
    {"bottom-stretch", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}}, {"stretch-center", {.5, 0, .5, 1}},
    {"stretch-right", {1, 0, 1, 1}},
};

}  // namespace

COMPONENT(RectTransform, Component) {
    FIELDS(anchor, pivot, size, inset, grow, ignoreLayout);
    type.NodeAttributes({"anchor", "pivot", "size", "inset", "grow", "ignoreLayout"});
}

bool TextForm<Anchor>::Parse(std::string_view text, Anchor& value) {
    // A name is tried first, then two numbers, then four. Two numbers set both corners, so "0.5 1"
    // means the same as "top". On failure `value` is left untouched.
    Vec4 corners;
    if (const auto named = kNamedAnchors.find(text); named != kNamedAnchors.end())
        corners = named->second;
    else if (const std::optional<Vec2> point = FromText<Vec2>(text))
        corners = {*point, *point};
    else if (!TextForm<Vec4>::Parse(text, corners))
        return false;
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
    return true;
}

std::string TextForm<Anchor>::Format(const Anchor& value) {
    // Names are not restored: "top" is written as its four numbers, which Parse reads back.
    return ToText(Vec4(value.min, value.max));
}

Rect LocalRect(const Node& element) {
    return PlacementOf(element).rect;
}

Rect ScreenRect(const Node& element) {
    return PlacementOf(element).ScreenBounds();
}

Vec2 ScreenToLocal(const Node& element, Vec2 screenPoint) {
    return PlacementOf(element).toScreen.Undo(screenPoint);
}

Vec2 ScreenToFraction(const Node& element, Vec2 screenPoint) {
    const Placement placement = PlacementOf(element);
    // Measured from the lower left corner, not the pivot: in a rectangle from -50 to 50, a local x
    // of 25 is 75 along and gives 0.75.
    const Vec2 offset = placement.toScreen.Undo(screenPoint) - placement.rect.min;
    const Vec2 size = placement.rect.Size();
    return {Clamp01(Ratio(offset.x, size.x)), Clamp01(Ratio(offset.y, size.y))};
}

void MoveToScreenPoint(Node& element, Vec2 screenPoint) {
    const Affine parent = PlacementOf(*element.Parent()).toScreen;
    // Both points are taken into the parent's units, the ones localPosition is in, and only their
    // difference is added. The element must have a parent.
    element.localPosition += Vec3(parent.Undo(screenPoint) - parent.Undo(PlacementOf(element).toScreen.origin), 0);
}

void AnchorAt(const Node& element, Vec2 fraction) {
    auto& rect = element.Require<RectTransform>();
    // With both corners equal nothing stretches, so `size` counts on both axes. The localPosition
    // stays as it was and is now an offset from this point.
    rect.anchor = {fraction, fraction};
    rect.pivot = Vec2(0.5f);
}

}  // namespace merinth
