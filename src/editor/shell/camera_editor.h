#pragma once

#include "editor/shell/editor_input.h"
#include "engine/scene/component.h"

namespace merinth {

/// The free camera: the right button looks round, the middle one drags, the wheel moves it forward.
class CameraEditor : public Component, public Singleton<CameraEditor, WhenAbsent::Quiet> {
public:
    static Ref<CameraEditor> Instance() { return InstanceOrError<CameraEditor>("[CameraEditor] Error!"); }

    static constexpr StoredSpeed kLookSpeed{"EdCameraLookSpeed", 3};
    static constexpr StoredSpeed kDragSpeed{"EdCameraDragSpeed", 60};
    static constexpr StoredSpeed kZoomSpeed{"EdCameraZoomSpeed", 17};

    /// Makes the next look go on from the present rotation.
    void Initialize();
    void MoveTo(Vec3 position, Vec3 angles);
    void ReadSpeeds();
    void SetCameraDrag(float speed) { dragSpeed = speed; }

    float lookSpeedH = kLookSpeed.usual, lookSpeedV = kLookSpeed.usual;
    float zoomSpeed = kZoomSpeed.usual;
    float dragSpeed = kDragSpeed.usual;
    bool saveLoadSettingsInStoredSettings = true;
    float yaw = 0, pitch = 0;

private:
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override { hasJustReturned = hasFocus; }

    /// The mouse's way outside the window must not turn the camera.
    bool hasJustReturned = false;
};

}  // namespace merinth
