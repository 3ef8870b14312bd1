#pragma once

#include "engine/scene/node.h"

namespace merinth {

/// Screen pixels, as Input gives them.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// Makes a component's element take the pointer: `class Stick : public Component, public PointerHandler`. A press goes
/// to the handlers of the element on top, or of the nearest one above it that has any.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Always follows a press: on release, when a drag passes to another element, or when the element is hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the element without having been dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Asked once the pointer has moved a little, from the pressed element upwards.
    virtual bool WantsDrag(const PointerEvent&) const { return false; }
    /// The element that wanted the drag has it; its first OnDrag follows at once.
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

    /// These two reach the element under the pointer and all above it.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    /// Returns whether it used the turn; otherwise the element above is asked.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

/// The topmost element that takes the pointer at a screen point.
Ref<Node> ElementAt(Vec2 screenPoint);
/// The element whose handlers would get a press there.
Ref<Node> PointerTargetAt(Vec2 screenPoint);
bool IsPointerOverInterface();
/// Active under a live canvas, not faded out, and at least partly on the screen and inside its masks.
bool IsVisible(const Node& element);
/// The middle of the part of it that shows.
Vec2 VisibleCenter(const Node& element);
/// Neither a control on it nor a group above it is locked.
bool IsInteractable(const Node& element);

}  // namespace merinth
