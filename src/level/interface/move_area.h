#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace merinth {

class CanvasGroup;

/// The floating stick: it appears where the screen is pressed.
class MoveArea : public Component, public PointerHandler {
public:
    /// How far the handle can go from the centre on each axis, in canvas units.
    static constexpr float kReach = 80;

    /// Each component lies in -1..1; zero within the dead zone and while no finger is down.
    Vec2 GetValue() const;
    void ClearInput();

    float deadZone = 0.2f;
    Ref<Node> joystick, handle, directionMarker;
    Ref<CanvasGroup> canvasGroup;
    bool _work = false;

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    bool WantsDrag(const PointerEvent&) const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { ClearInput(); }
    void OnDisable() override { ClearInput(); }
};

}  // namespace merinth
