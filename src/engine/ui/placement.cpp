/*
 * Computes where each interface element lies on the screen and what it inherits: clip, alpha,
 * greying and whether it can be used. Visit walks down from a canvas and reuses each parent's
 * placement, while PlacementOf climbs from a single element to its root. Both go through
 * ForChildren, the parent's layout cells or AnchoredCell, and PlaceIn, so they must stay in step,
 * or an element would be drawn in one place and looked up in another. ElementParts sorts a node's
 * components by role before any of this.
 */
#include "engine/ui/placement.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace merinth {
namespace {

// A badge may hang this far outside a member of a layout and still be drawn when the member itself is out of view.
constexpr float kOverhang = 60;

using PartSetter = void (*)(ElementParts&, const Component&);

struct Role {
    PartSetter set = nullptr;
    bool isHandler = false;
};

template <auto part>
PartSetter SetterIfFits(const Component& sample) {
    using Pointer = std::remove_reference_t<decltype(std::declval<ElementParts>().*part)>;
    if (!dynamic_cast<Pointer>(&sample)) return nullptr;
    // The setter can cast statically because it is only kept for the class that the sample passed
    // the dynamic cast with.
    return [](ElementParts& parts, const Component& component) { parts.*part = static_cast<Pointer>(&component); };
}

template <auto... parts>
PartSetter FirstSetter(const Component& sample) {
    PartSetter found = nullptr;
    ((found = found ? found : SetterIfFits<parts>(sample)), ...);
    return found;
}

// Casting is slow and a long list has thousands of components, so each class is looked at once.
const Role& RoleOf(const Component& component) {
    static std::unordered_map<const TypeInfo*, Role> roles;
    // The reference returned below stays valid as the map grows, since unordered_map does not move
    // its elements.
    const auto [entry, isNew] = roles.try_emplace(&component.Type());
    if (isNew) {
        using P = ElementParts;
        // Image and Text are Graphics too, so otherGraphic stands last to take only the rest.
        entry->second = {FirstSetter<&P::rect, &P::canvas, &P::group, &P::mask, &P::layout, &P::fit, &P::control,
                                     &P::image, &P::text, &P::otherGraphic>(component),
                         dynamic_cast<const PointerHandler*>(&component) != nullptr};
    }
    return entry->second;
}

Vec2 PivotOf(const ElementParts& parts) {
    return parts.rect ? parts.rect->Pivot() : Vec2(0.5f);
}

// Puts the pivot at the local origin, so that scale and rotation act about it. A size of 100 by 40
// with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
Rect AboutPivot(const ElementParts& parts, Vec2 size) {
    const Vec2 pivot = PivotOf(parts);
    return {-pivot * size, (1.f - pivot) * size};
}

Rect AnchoredCell(const ElementParts& parts, const Rect& parent) {
    Vec2 anchorPoint = parent.Center();
    if (const RectTransform* rect = parts.rect)
        anchorPoint = parent.Inset(rect->inset).At(glm::mix(rect->anchor.min, rect->anchor.max, rect->Pivot()));
    anchorPoint += Vec2(parts.node.localPosition);
    const Rect own = AboutPivot(parts, parts.SizeIn(parent.Size()));
    return {own.min + anchorPoint, own.max + anchorPoint};
}

void ApplyOwnState(Placement& placement, const ElementParts& parts) {
    if (const CanvasGroup* group = parts.group) {
        // Alphas multiply down the tree. Once an ancestor greys or locks its branch, nothing below
        // can undo it.
        placement.alpha *= Clamp01(group->alpha);
        placement.greyed |= group->greyed;
        placement.interactable &= group->interactable;
        placement.takesPointer &= group->takesPointer;
    }
    if (const Control* control = parts.control) {
        placement.greyed |= !control->interactable && control->greyWhenLocked;
        // The offset keeps the centre still: at 50 with scale 0.9, 50 * 0.9 + 5 is 50 again. This
        // needs the final rectangle and transform, so callers set those first.
        if (const float scale = control->DrawnScale(); scale != 1)
            placement.toScreen =
                placement.toScreen * Affine{{scale, 0}, {0, scale}, placement.rect.Center() * (1 - scale)};
    }
}

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

/// `inherited` is the parent's placement as its children see it.
Placement PlaceIn(const Placement& inherited, const ElementParts& parts, const Rect& cell) {
    const Node& node = parts.node;
    Affine local{{node.localScale.x, 0}, {0, node.localScale.y}, cell.At(PivotOf(parts))};
    if (node.localRotation != kNoRotation) {
        // The turned axes are flattened to x and y, so a tilt out of the plane shows as a narrower
        // element.
        local.x = Vec2(node.localRotation * kRight) * node.localScale.x;
        local.y = Vec2(node.localRotation * kUp) * node.localScale.y;
    }
    Placement placement = inherited;
    placement.toScreen = inherited.toScreen * local;
    placement.rect = AboutPivot(parts, cell.Size());
    // A canvas inside another starts from the full screen again and so escapes the masks above it,
    // though it keeps the inherited alpha.
    if (parts.canvas) placement.clip = WholeScreen();
    ApplyOwnState(placement, parts);
    return placement;
}

Placement ForChildren(Placement placement, const ElementParts& parts) {
    if (parts.mask) {
        const Rect window = parts.image ? parts.image->FilledPart(placement.rect) : placement.rect;
        // The clip is upright, so a rotated mask cuts to the box around it. It applies to the
        // children; the element itself keeps its parent's clip.
        placement.clip = placement.clip.Within(placement.toScreen.Bounds(window));
    }
    return placement;
}

Placement PlaceOnScreen(const Canvas& canvas) {
    const Vec2 screen = WholeScreen().Size();
    const Vec2 ratios = screen / glm::max(canvas.reference, Vec2(1));
    // A screen of 2000 by 1000 with a reference of 1000 by 1000 has ratios 2 and 1. Whole takes 1,
    // so the reference fits completely and the canvas is 2000 by 1000 units.
    const float scale = canvas.match == Canvas::Match::Whole   ? std::min(ratios.x, ratios.y)
                        : canvas.match == Canvas::Match::Width ? ratios.x
                                                               : ratios.y;
    const Vec2 half = screen / scale / 2.f;
    return {.toScreen = {{scale, 0}, {0, scale}, screen / 2.f}, .rect = {-half, half}, .canvasScale = scale};
}

Placement PlaceInWorld(const ElementParts& parts) {
    // Alpha stays 0 until the canvas proves to be in front of a camera.
    Placement placement{.rect = AboutPivot(parts, parts.rect ? parts.SizeIn({}) : Vec2(100)), .alpha = 0};
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return placement;

    const Node& node = parts.node;
    const Vec3 position = node.Position();
    const Vec3 origin = camera->WorldToScreenPoint(position);
    if (origin.z <= 0) return placement;

    const Quat facing = parts.canvas->faceCamera ? camera->GetNode().Rotation() : node.Rotation();
    const Vec2 metresPerUnit = Vec2(node.Scale()) / parts.canvas->unitsPerMetre;
    const auto onScreen = [&](Vec3 axis) {
        constexpr float kProbe = 0.1f;
        // Measures pixels per metre by a short step along the axis: 5 pixels for 0.1 metres is 50.
        // The canvas gets one flat transform from this, without perspective across its surface.
        return Vec2(camera->WorldToScreenPoint(position + facing * axis * kProbe) - origin) / kProbe;
    };
    placement.toScreen = {onScreen(kRight) * metresPerUnit.x, onScreen(kUp) * metresPerUnit.y, Vec2(origin)};
    // Half octaves, or every step of the camera would need new rasters.
    const float scale = std::clamp(Length(placement.toScreen.x), 1 / 16.f, 8.f);
    // Rounds up, so a scale of 1.2 becomes about 1.41 and 0.8 becomes 1. The lower clamp keeps the
    // logarithm away from zero.
    placement.canvasScale = std::exp2(std::ceil(2 * std::log2(scale)) / 2);
    placement.alpha = 1;
    return placement;
}

bool IsRoot(const ElementParts& parts) {
    const Ref<Node> parent = parts.node.Parent();
    // A canvas in the world is a root wherever it hangs; one on the screen only if no canvas lies
    // above it.
    return !parent || (parts.canvas && (parts.canvas->inWorld || !parent->GetInParents<Canvas>()));
}

Placement PlaceRoot(const ElementParts& parts) {
    Placement placement;
    if (parts.canvas)
        placement = parts.canvas->inWorld ? PlaceInWorld(parts) : PlaceOnScreen(*parts.canvas);
    else
        placement.rect = AboutPivot(parts, parts.SizeIn(WholeScreen().Size()));
    placement.clip = WholeScreen();
    ApplyOwnState(placement, parts);
    return placement;
}

void Visit(const ElementParts& parts, const Placement& placement, const ElementVisitor& visit) {
    // Stopping here drops the entire branch, not just this element.
    if (placement.IsFadedOut() || placement.clip.IsEmpty()) return;
    visit(parts, placement);

    const Placement inherited = ForChildren(placement, parts);
    const auto members = parts.layout ? parts.layout->Members() : std::vector<const Node*>();
    const auto cells = parts.layout ? parts.layout->Cells(placement.rect, members) : std::vector<Rect>();
    size_t member = 0;
    for (const auto& child : parts.node.ChildNodes()) {
        if (!child->IsActiveInTree()) continue;
        // Members come in child order, so one running index pairs them with their cells. It
        // advances before the culling below; otherwise later children would get the wrong cells.
        const Rect* cell = member < members.size() && members[member] == child.get() ? &cells[member++] : nullptr;
        // Comes before ElementParts is built, which spares a long list the work for rows out of
        // view.
        if (cell && inherited.toScreen.Bounds(cell->Inset(Vec4(-kOverhang))).Within(inherited.clip).IsEmpty()) continue;
        const ElementParts childParts(*child);
        // Interface visits each live canvas by itself, so going on here would draw a nested one
        // twice.
        if (childParts.canvas) continue;
        Visit(childParts, PlaceIn(inherited, childParts, cell ? *cell : AnchoredCell(childParts, placement.rect)),
              visit);
    }
}

}  // namespace

// Solves for the two coordinates by Cramer's rule. With axes (2, 0) and (0, 2) and origin (10,
// 10), the point (14, 16) gives (2, 3).
Vec2 Affine::Undo(Vec2 point) const {
    const Vec2 v = point - origin;
    const float determinant = Determinant();
    return {Ratio(v.x * y.y - v.y * y.x, determinant), Ratio(x.x * v.y - x.y * v.x, determinant)};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.f;
    // Absolute values make this hold for turned and mirrored axes: a square of half size 10 turned
    // by 45 degrees reaches about 14.1.
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    const Vec2 center = (*this)(rect.Center());
    return {center - reach, center + reach};
}

float Placement::RasterScale() const {
    const float zoom = std::max(Length(toScreen.x), Length(toScreen.y)) / canvasScale;
    // Coarse steps let an element swell or shrink without a new raster each frame: a zoom from 0.8
    // to 1 stays at 1, while 1.5 takes 2.
    return canvasScale * (zoom < 0.55f ? 0.5f : zoom < 1.3f ? 1 : zoom < 2.2f ? 2 : 3);
}

ElementParts::ElementParts(const Node& node) : node(node) {
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        const Role& role = RoleOf(*component);
        // If two enabled components fill the same role, the later one stays.
        if (role.set) role.set(*this, *component);
        hasHandler |= role.isHandler;
    }
}

Vec2 ElementParts::SizeIn(Vec2 parentSize, int lineAxis) const {
    const Vec2 area = rect ? Rect{{0, 0}, parentSize}.Inset(rect->inset).Size() : parentSize;
    const Vec2 span = rect ? rect->anchor.max - rect->anchor.min : Vec2(1);
    Vec2 size = rect ? rect->size : Vec2(0);
    // A parent 400 wide with insets of 10 and anchors from 0 to 0.5 gives 190.
    for (int axis : {0, 1})
        if (axis != lineAxis && Stretches(axis)) size[axis] = area[axis] * span[axis];

    // Width must be settled first, limit included, because the height of wrapped text or of a grid
    // depends on it.
    for (int axis : {0, 1}) {
        if (!fit || !(axis == 0 ? fit->width : fit->height)) continue;
        if (layout)
            size[axis] = layout->ContentSize(size)[axis];
        else if (text)
            size[axis] = text->PreferredSize(axis == 0 ? 0 : size.x)[axis];
        if (fit->maxSize[axis] > 0) size[axis] = std::min(size[axis], fit->maxSize[axis]);
    }
    return glm::max(size, Vec2(0));
}

bool ElementParts::StopsPointer() const {
    return hasHandler || (image && image->takesPointer) || (text && text->takesPointer) ||
           (otherGraphic && otherGraphic->takesPointer);
}

Placement PlacementOf(const Node& element) {
    const ElementParts parts(element);
    if (IsRoot(parts)) return PlaceRoot(parts);

    const ElementParts parent(*element.Parent());
    const Placement inherited = ForChildren(PlacementOf(parent.node), parent);
    if (parent.layout) {
        const std::vector<const Node*> members = parent.layout->Members();
        // A child that the layout does not place is not found and falls back to its anchors.
        if (const auto found = std::ranges::find(members, &element); found != members.end())
            return PlaceIn(inherited, parts, parent.layout->Cells(inherited.rect, members)[found - members.begin()]);
    }
    return PlaceIn(inherited, parts, AnchoredCell(parts, inherited.rect));
}

void VisitElements(const Canvas& canvas, const ElementVisitor& visit) {
    // Starting from PlacementOf gives a nested canvas the transform and state of its ancestors.
    Visit(ElementParts(canvas.GetNode()), PlacementOf(canvas.GetNode()), visit);
}

}  // namespace merinth
