/*
 * Slides the parent of the game-like camera over the ground with the W, A, S and D keys or by
 * dragging. Both inputs are summed into one speed, which is turned by the parent's rotation and
 * scaled by the frame time.
 */
#include "editor/shell/editor_input.h"
#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Shows the level as the game's camera would. It moves its parent over the ground.
class CameraPlayable : public Component, public Singleton<CameraPlayable, WhenAbsent::Quiet> {
public:
    static Ref<CameraPlayable> Instance() { return InstanceOrError<CameraPlayable>("[CameraPlayable] Error!"); }

    static constexpr StoredSpeed kDragSpeed{"EdPlayCameraDragSpeed", 60};
    static constexpr StoredSpeed kKeySpeed{"EdPlayCameraWASDSpeed", 60};

    void SetCameraDrag(float speed) { dragSpeed = speed; }

    float dragSpeed = kDragSpeed.usual, wasdSpeed = kKeySpeed.usual;
    bool saveLoadSettingsInStoredSettings = true;

private:
    void Start() override {
        if (!saveLoadSettingsInStoredSettings) return;
        dragSpeed = kDragSpeed.Get();
        wasdSpeed = kKeySpeed.Get();
    }

    void Update() override {
        if (Editor().mouseOnUI) return;
        // Opposite keys cancel out; D and W together at a speed of 60 give (60, 60).
        Vec2 speed =
            Vec2(Input::Held(Key::D) - Input::Held(Key::A), Input::Held(Key::W) - Input::Held(Key::S)) * wasdSpeed;
        // Subtracted, so dragging to the right moves the view left, as if pulling the ground
        // along.
        if (Input::Held(MouseButton::Right) || Input::Held(MouseButton::Middle)) speed -= MouseAxes() * dragSpeed;
        // The camera has to sit under a parent node.
        Node& rig = *GetNode().Parent();
        rig.localPosition += rig.localRotation * Vec3(speed.x, 0, speed.y) * Time::Delta();
    }
};

COMPONENT(CameraPlayable, Component) {
    FIELDS(dragSpeed, wasdSpeed, saveLoadSettingsInStoredSettings);
    OPERATIONS(SetCameraDrag);
}

}  // namespace merinth
