/*
 * Turns a press and drag into a direction: the press places the stick, the drag moves its handle,
 * and GetValue reads the handle's offset back. Releasing or disabling clears it all, so no input
 * is left over.
 */
#include "level/interface/move_area.h"

#include "engine/scene/component.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace merinth {

COMPONENT(MoveArea, Component) {
    FIELDS(deadZone, joystick, handle, directionMarker, canvasGroup, _work);
    OPERATIONS(ClearInput);
}

void MoveArea::OnPointerDown(const PointerEvent& pointer) {
    _work = true;
    joystick->localPosition = {ScreenToLocal(GetNode(), pointer.position), 0};
    handle->localPosition = {};
    canvasGroup->alpha = 0.55f;
}

void MoveArea::OnDrag(const PointerEvent& pointer) {
    if (!_work) return;
    const Vec2 offset = ScreenToLocal(GetNode(), pointer.position) - Vec2(joystick->localPosition);
    // Each axis is limited by itself, so the reach is a square: an offset of (200, 40) becomes
    // (80, 40) and reads as (1, 0.5).
    handle->localPosition = {glm::clamp(offset, -kReach, kReach), 0};
    // Up is zero degrees; a drag straight to the right gives -90.
    directionMarker->localRotation = Euler(0, 0, Degrees(std::atan2(-offset.x, offset.y)));
}

void MoveArea::ClearInput() {
    _work = false;
    directionMarker->localRotation = kNoRotation;
    joystick->localPosition = handle->localPosition = {};
    canvasGroup->alpha = 0;
}

Vec2 MoveArea::GetValue() const {
    const Vec2 value = Vec2(handle->localPosition) / kReach;
    return _work && Length(value) > deadZone ? value : Vec2{};
}

}  // namespace merinth
