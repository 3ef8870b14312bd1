#include "engine/render/camera.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Turns its node towards the main camera.
class PlayerCameraFacingBillboard : public Component {
public:
    /// Only the heading changes.
    bool limitOnY = false;
    /// Without `slowUpdate`: keeps the facing it took when it was enabled.
    bool oneShot = false;
    bool slowUpdate = true;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;
    Routine CorrectSlowly();
    void LookAtCamera();
};

COMPONENT(PlayerCameraFacingBillboard, Component) {
    FIELDS(limitOnY, oneShot, slowUpdate);
}

constexpr Seconds kSlowUpdatePeriod{0.1f};

void PlayerCameraFacingBillboard::OnEnable() {
    if (limitOnY)
        LookAtCamera();
    else if (const Ref<Camera> camera = Camera::Main())
        GetNode().SetRotation(camera->GetNode().Rotation());
    if (slowUpdate) Run(CorrectSlowly());
}

void PlayerCameraFacingBillboard::Update() {
    if (!slowUpdate && !oneShot) LookAtCamera();
}

Routine PlayerCameraFacingBillboard::CorrectSlowly() {
    while (true) {
        co_await Wait(kSlowUpdatePeriod);
        LookAtCamera();
    }
}

void PlayerCameraFacingBillboard::LookAtCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Vec3 target = camera->Position();
    if (limitOnY) target.y = Position().y;
    GetNode().LookAt(target);
}

/// Keeps its node's rotation in the world fixed while what carries it turns.
class PlayerUiElementFixedRotate : public Component {
public:
    Vec3 euler{0};

private:
    void LateUpdate() override { GetNode().SetRotation(Euler(euler)); }
};

COMPONENT(PlayerUiElementFixedRotate, Component) {
    FIELDS(euler);
}

}  // namespace merinth
