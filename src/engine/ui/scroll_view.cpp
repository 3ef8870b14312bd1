/*
 * Scrolls by writing the content's localPosition, within limits that Range derives from the
 * present layout. A drag sets isDragged and isMoving and gathers velocity; after it ends, Update
 * coasts on that velocity and springs back from beyond an end, until it is slow and in range and
 * clears isMoving. Settle clamps only while isMoving is false, so it does not cut a pull or a
 * fling short.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/declare.h"
#include "engine/ui/interface.h"

namespace merinth {
namespace {

constexpr float kWheelStep = 110;
// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.06f;
constexpr float kRestingSpeed = 8;
// How much of a pull beyond the end is followed, and how fast it springs back, per second.
constexpr float kOverpull = 0.35f;
constexpr float kSpringRate = 14;
constexpr float kShortestThumb = 0.08f;

}  // namespace

COMPONENT(ScrollView, Component) {
    FIELDS(content, horizontal, vertical, thumb);
    OPERATIONS(ScrollTo);
}

void ScrollView::OnEnable() {
    SystemOf<Interface>().scrollViews.push_back(this);
}

void ScrollView::OnDisable() {
    std::erase(SystemOf<Interface>().scrollViews, this);
    isDragged = isMoving = false;
}

// Content smaller than the view rests at its anchor.
Rect ScrollView::Range() const {
    const Placement view = PlacementOf(*content->Parent());
    const Rect onScreen = ScreenRect(*content);
    // These are the offsets at which the upper and the lower edges of content and view meet. With
    // a view from -100 to 100 and content from -400 to 100 at offset 0, they are 0 and 300. Adding
    // the present offset makes the result the same wherever the content now is.
    const Vec2 lowest = view.rect.max - view.toScreen.Undo(onScreen.max) + Offset();
    const Vec2 highest = view.rect.min - view.toScreen.Undo(onScreen.min) + Offset();
    // An axis that does not scroll keeps its present offset as its whole range, so clamping leaves
    // it alone.
    Rect range{Offset(), Offset()};
    if (view.toScreen.Determinant() == 0) return range;
    for (int axis : {0, 1}) {
        if (Axes()[axis] == 0) continue;
        const bool overflows = highest[axis] - lowest[axis] > 0.5f;
        range.min[axis] = overflows ? lowest[axis] : 0;
        range.max[axis] = overflows ? highest[axis] : 0;
    }
    return range;
}

void ScrollView::SetOffset(Vec2 offset) {
    content->localPosition = Vec3(offset, 0);
}

void ScrollView::JumpTo(Vec2 offset) {
    const Rect range = Range();
    SetOffset(glm::clamp(offset, range.min, range.max));
    isMoving = false;
}

void ScrollView::ScrollTo(float fraction) {
    // The axes run opposite ways: the top is the least y offset, but the left end is the greatest
    // x offset. In a y range of 0 to 300, a fraction of 0.25 gives 75.
    JumpTo(Range().At({1 - fraction, fraction}));
}

void ScrollView::Reveal(const Node& element) {
    const Node& view = *content->Parent();
    JumpTo(Offset() + LocalRect(view).Center() - ScreenToLocal(view, ScreenRect(element).Center()));
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const bool isAlong = travel.x > travel.y ? horizontal : vertical;
    const Ref<Node> parent = GetNode().Parent();
    // A drag across this view's axis is declined only if a scroll view further up could take it.
    return content && (isAlong || !parent || !parent->GetInParents<ScrollView>());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    isDragged = isMoving = true;
    const Affine view = PlacementOf(*content->Parent()).toScreen;
    // Undoing the origin plus the delta leaves the delta alone, in the view's units.
    Vec2 step = view.Undo(view.origin + event.delta) * Axes();
    const Rect range = Range();
    for (int axis : {0, 1}) {
        const float reached = Offset()[axis] + step[axis];
        // Beyond an end, a pull of 10 moves the content by 3.5.
        if (reached < range.min[axis] || reached > range.max[axis]) step[axis] *= kOverpull;
    }
    SetOffset(Offset() + step);
    // Blending evens out uneven frames. The zero deltas of a drag held still wear the speed down,
    // so letting go after a pause does not fling.
    velocity = Lerp(velocity, step * Ratio(1, Time::UnscaledDelta()), 0.4f);
}

bool ScrollView::OnWheel(float notches) {
    if (!content) return false;
    // A positive turn leads towards the top or left end. The turn counts as used even at an end,
    // so no outer view gets it.
    JumpTo(Offset() + (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kWheelStep);
    return true;
}

void ScrollView::Update() {
    if (!isMoving || isDragged) return;
    const float seconds = Time::UnscaledDelta();
    const Rect range = Range();
    const Vec2 offset = Offset() + velocity * seconds;
    const Vec2 excess = offset - glm::clamp(offset, range.min, range.max);
    // Exponential decay keeps the motion much the same at any frame rate. In a frame of 1/60 s
    // about 79% of the excess remains.
    const float spring = std::exp(-kSpringRate * seconds);
    for (int axis : {0, 1}) velocity[axis] *= excess[axis] != 0 ? spring * spring : std::pow(kGlide, seconds);
    SetOffset(offset - excess * (1 - spring));
    isMoving = Length(velocity) > kRestingSpeed || Length(excess) > 0.5f;
}

void ScrollView::Settle() {
    if (!content) return;
    const Rect range = Range();
    if (!isMoving) SetOffset(glm::clamp(Offset(), range.min, range.max));
    if (!thumb) return;

    const int axis = vertical ? 1 : 0;
    const float travel = range.Size()[axis];
    const float view = LocalRect(*content->Parent()).Size()[axis];
    // With a view of 200 and a travel of 300 the thumb is 0.4 long; it spans 0.6 to 1 at the top
    // and 0 to 0.4 at the bottom.
    const float length = travel > 0 ? std::max(kShortestThumb, Ratio(view, view + travel)) : 0;
    thumb->size[axis] = 0;
    thumb->anchor.min[axis] = Clamp01(Ratio(range.max[axis] - Offset()[axis], travel)) * (1 - length);
    thumb->anchor.max[axis] = thumb->anchor.min[axis] + length;
}

}  // namespace merinth
