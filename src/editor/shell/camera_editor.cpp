/*
 * Moves and turns the editor's camera from mouse input each frame, with speeds read from the
 * settings at the start if that is enabled. Yaw and pitch are running totals, so code that turns
 * the camera in another way has to refresh them through Initialize.
 */
#include "editor/shell/camera_editor.h"

#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(CameraEditor, Component) {
    FIELDS(lookSpeedH, lookSpeedV, zoomSpeed, dragSpeed, saveLoadSettingsInStoredSettings, yaw, pitch);
    OPERATIONS(Initialize, SetCameraDrag);
}

void CameraEditor::Start() {
    if (saveLoadSettingsInStoredSettings) ReadSpeeds();
    Initialize();
}

void CameraEditor::ReadSpeeds() {
    lookSpeedH = lookSpeedV = kLookSpeed.Get();
    zoomSpeed = kZoomSpeed.Get();
    dragSpeed = kDragSpeed.Get();
}

void CameraEditor::Initialize() {
    const Vec3 angles = EulerAngles(GetNode().Rotation());
    pitch = angles.x;
    yaw = angles.y;
}

void CameraEditor::MoveTo(Vec3 position, Vec3 angles) {
    GetNode().SetPosition(position);
    GetNode().SetRotation(Euler(angles));
    // Without this the next look would jump back to the angles held before the move.
    Initialize();
}

void CameraEditor::Update() {
    // The exchange comes first, so the flag is cleared even over the UI and costs one frame of
    // input at most.
    if (std::exchange(hasJustReturned, false) || Editor().mouseOnUI) return;
    Node& node = GetNode();
    if (Input::Held(MouseButton::Right)) {
        yaw += lookSpeedH * MouseAxes().x;
        pitch -= lookSpeedV * MouseAxes().y;
        node.localRotation = Euler(pitch, yaw, 0);
    }
    if (Input::Held(MouseButton::Middle))
        node.localPosition -= node.localRotation * Vec3(MouseAxes() * Time::Delta() * dragSpeed, 0);
    const bool brushHasWheel =
        Input::Held(Key::LeftControl) || Input::Held(Key::LeftShift) || Input::Held(Key::X) || Input::Held(Key::Z);
    if (!brushHasWheel) node.localPosition += node.Forward() * WheelAxis() * zoomSpeed;
}

}  // namespace merinth
