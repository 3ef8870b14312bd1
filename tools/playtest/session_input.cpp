/*
 * Plays the part of hand and thumb by feeding input events and running frames so that the game
 * takes them in. Tap scrolls an element into view, waits until it is still and free, and clicks
 * through Drag, which moves the pointer through Hover. The stick is a separate touch with its own
 * finger id; its methods only feed events, so they can be mixed with taps, and the caller runs the
 * frame.
 */
#include "engine/platform/screen.h"
#include "engine/ui/scroll_view.h"
#include "level/interface/move_area.h"
#include "playtest/lookup.h"
#include "playtest/session.h"

namespace merinth {
namespace {

// As long as a window takes to ease in.
constexpr int kTapPatienceFrames = 45;
// Movement below this counts as standing still, both for an element about to be tapped and for a
// list that scrolls no further.
constexpr float kStillPixels = 1;

constexpr int kMostSwipes = 80;
constexpr float kSwipeSeconds = 0.15f;
// The finger rests before it lifts, so that the list does not fly on.
constexpr int kRestFrames = 15;
// Shares of the scroll view: how far one swipe goes, and how near its middle is near enough.
constexpr float kLongestSwipe = 0.4f;
// Measured from the middle to either side, so the outer twentieth at each edge does not count as
// in view.
constexpr float kNearMiddle = 0.45f;

constexpr int kStickFinger = 1;
// Shares of the screen: where the thumb lands, and how far it goes (of the shorter side).
constexpr Vec2 kStickPlace{0.4f, 0.25f};
// On a screen whose shorter side is 1080 pixels this makes 120.
constexpr float kStickReach = 80 / 720.f;

Vec2 StickCenter() {
    return Screen::Size() * kStickPlace;
}

/// A thumb goes down on the field, not on a window that lies over it: such a press would belong to the window.
bool IsStickPlaceFree() {
    const Ref<Node> top = ElementAt(StickCenter());
    return !top || top->GetInParents<MoveArea>();
}

/// Zero when the element is in view.
Vec2 SwipeTowards(const Node& element, const ScrollView& view) {
    const Rect port = ScreenRect(*view.content->Parent());
    // An axis along which the view does not scroll is multiplied by zero. In a port 400 high, an
    // element 300 below the middle gives 300 upwards; that exceeds the 180 that count as near, and
    // the swipe is cut to 160.
    const Vec2 way = (port.Center() - ScreenRect(element).Center()) * Vec2(view.horizontal, view.vertical);
    if (glm::all(glm::lessThanEqual(glm::abs(way), port.Size() * kNearMiddle))) return {};
    return glm::clamp(way, -port.Size() * kLongestSwipe, port.Size() * kLongestSwipe);
}

}  // namespace

void Session::Tap(std::string_view path) {
    // Throws at once when the path leads nowhere; the wait below is for a node that exists but is
    // not active yet.
    FindNode(path);
    for (int frame = 0; frame < kTapPatienceFrames && !FindNode(path).IsActiveInTree(); ++frame) Frame();
    // Looked up afresh, as another node of this path may have become the most prominent meanwhile.
    Tap(FindNode(path));
}

void Session::Tap(Ref<Node> node) {
    // Kept for the messages, since the node may be destroyed while frames run.
    const std::string path = node->Path();
    if (node->IsActiveInTree()) ScrollTo(node);
    for (int frame = 0;; ++frame) {
        const Vec2 before = TapPoint(*node);
        Frame();
        if (!node) throw Failure("{} is gone", path);
        const std::string obstacle = WhyNotTappable(*node);
        const bool isLastChance = frame >= kTapPatienceFrames;
        // Something still easing in would slip from under the finger, so the point must hold still
        // for a frame. When patience runs out, a moving element is tapped all the same, while an
        // obstructed one fails.
        if (obstacle.empty() && (isLastChance || Length(TapPoint(*node) - before) < kStillPixels)) break;
        if (isLastChance) throw Failure("{} {}", path, obstacle);
    }
    Click(TapPoint(*node));
}

void Session::ScrollTo(Ref<Node> element) {
    const Ref<ScrollView> view = element->Parent() ? element->Parent()->GetInParents<ScrollView>() : nullptr;
    if (!view || !view->content || !element->IsWithin(*view->content)) return;
    // Nested lists are scrolled from the outside in, because a swipe inside a view that is itself
    // out of sight would miss it.
    ScrollTo(view->GetNode());

    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        const Vec2 swipe = SwipeTowards(*element, *view);
        if (swipe == Vec2(0)) return;
        const Vec3 before = view->content->localPosition;
        const Vec2 from = VisibleCenter(*view->content->Parent());
        Feed(InputState::MoveEvent{from});
        Feed(InputState::ButtonEvent{MouseButton::Left, true});
        Frame();
        // Two moves with a frame each, so that the list sees a drag rather than a single jump.
        Hover(from + swipe / 2.f);
        Hover(from + swipe);
        Frame(kRestFrames);
        Feed(InputState::ButtonEvent{MouseButton::Left, false});
        Wait(kSwipeSeconds);
        // The content did not move, so it is at its end or cannot be dragged; whether the element
        // can be tapped is left to Tap.
        if (Distance(view->content->localPosition, before) < kStillPixels) return;
    }
}

bool Session::TapIfShown(std::string_view path) {
    const Ref<Node> element = ShownNode(path);
    if (!element || !WhyNotTappable(*element).empty()) return false;
    Click(TapPoint(*element));
    return true;
}

void Session::Click(Vec2 point, MouseButton button) {
    // With equal ends and no duration there are no moves between press and release.
    Drag(point, point, 0, button);
}

void Session::Drag(Vec2 from, Vec2 to, float seconds, MouseButton button) {
    Hover(from);
    Feed(InputState::ButtonEvent{button, true});
    Frame();
    // Different ends get at least one move, so that a drag of 0 seconds still arrives; 0.5 s make
    // 30 moves.
    const int frames = std::max(RoundToInt(seconds / kFrame), from == to ? 0 : 1);
    for (int frame = 1; frame <= frames; ++frame) Hover(Lerp(from, to, Ratio(frame, frames)));
    Feed(InputState::ButtonEvent{button, false});
    Frame(2);
}

void Session::Hover(Vec2 point) {
    Feed(InputState::MoveEvent{point});
    Frame();
}

void Session::Wheel(float notches) {
    Feed(InputState::WheelEvent{notches});
    Frame();
}

void Session::PressKeys(const std::vector<Key>& keys) {
    // The keys go down together in one frame, so a combination is held as a whole before any is
    // released.
    for (Key key : keys) Feed(InputState::KeyEvent{key, true});
    Frame();
    for (Key key : keys) Feed(InputState::KeyEvent{key, false});
    Frame();
}

void Session::Type(std::string text) {
    Feed(InputState::TextEvent{std::move(text)});
    Frame();
}

void Session::SetFocus(bool hasFocus) {
    game->platform.SetFocus(hasFocus);
    Frame();
}

bool Session::IsStickHeld() const {
    // Reads the pointers as the last frame left them; a touch fed since then does not show yet.
    return std::ranges::any_of(Input::Pointers(),
                               [](const Pointer& pointer) { return pointer.id == kStickFinger && pointer.held; });
}

void Session::HoldStick(Vec2 direction) {
    const bool isDown = IsStickHeld();
    const float reach = kStickReach * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    // Asked only before the finger goes down: a window that opens later does not stop a stick
    // already held from being moved.
    if (!isDown && !IsStickPlaceFree()) return;
    // Lands at the centre first and moves away with the next event, so the direction is measured
    // from there.
    if (!isDown) Feed(InputState::TouchEvent{kStickFinger, StickCenter(), true});
    Feed(InputState::TouchEvent{kStickFinger, StickCenter() + direction * reach, true});
}

void Session::ReleaseStick() {
    // Lifts the finger where it is, without moving the stick again; if the finger is not known,
    // nothing is fed.
    for (const Pointer& pointer : Input::Pointers())
        if (pointer.id == kStickFinger) Feed(InputState::TouchEvent{kStickFinger, pointer.position, false});
}

}  // namespace merinth
