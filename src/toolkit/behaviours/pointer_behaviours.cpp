#include "engine/platform/input.h"
#include "engine/scene/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace merinth {

// The engine has an enumeration of the same name.
namespace VELM {

/// Fires a different event for each mouse button that clicks its element.
class MouseButton : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) mouseLeftClick.Invoke();
    }

    bool interactable = true;
    Event<> mouseLeftClick, mouseMiddleClick, mouseRightClick;

private:
    // The interface itself only follows the left button.
    void Update() override {
        if (WasClickedWith(merinth::MouseButton::Middle)) mouseMiddleClick.Invoke();
        if (WasClickedWith(merinth::MouseButton::Right)) mouseRightClick.Invoke();
    }
    bool WasClickedWith(merinth::MouseButton button) const {
        return interactable && Input::Released(button) && PointerTargetAt(Input::MousePosition()) == Ref(&GetNode());
    }
};

}  // namespace VELM

COMPONENT(VELM::MouseButton, Component) {
    FIELDS(interactable, mouseLeftClick, mouseMiddleClick, mouseRightClick);
}

/// Dragging its element moves it, or another one, to the pointer.
class UiMover : public Component, public PointerHandler {
public:
    bool WantsDrag(const PointerEvent&) const override { return work; }
    void OnDrag(const PointerEvent& event) override {
        if (targetMoveObj)
            MoveToScreenPoint(*targetMoveObj, event.position + targetOffset);
        else
            MoveToScreenPoint(GetNode(), event.position);
    }

    bool work = true;
    Ref<Node> targetMoveObj;
    Vec2 targetOffset{0};
};

COMPONENT(UiMover, Component) {
    FIELDS(work, targetMoveObj, targetOffset);
}

/// Follows the pointer, and shows its picture while the left button is held.
class CursorMove : public Component {
public:
    Vec2 offset{0};
    Ref<Image> image;

private:
    void Update() override {
        MoveToScreenPoint(GetNode(), Input::MousePosition() + offset);
        image->color = kWhite.WithAlpha(Input::Held(MouseButton::Left) ? 1 : 0);
    }
};

COMPONENT(CursorMove, Component) {
    FIELDS(offset, image);
}

}  // namespace merinth
