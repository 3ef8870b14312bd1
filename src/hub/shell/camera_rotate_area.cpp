/*
 * Moves cameraPoint with the pointer: a sideways turn for the home camera, a flat shift for the
 * village camera, as isVillageScreen decides. Pressing stops a running spring-back, dragging adds
 * to the present pose within limits, and releasing starts the way back from wherever the point
 * stands.
 */
#include "engine/scene/declare.h"
#include "engine/ui/pointer.h"

namespace merinth {

/// A drag on its element turns the home camera, or pans the village camera, a little. It springs back on release.
class HubHomeCameraRotateArea : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Stop(springBack); }
    bool WantsDrag(const PointerEvent&) const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Restart(springBack, SpringBack()); }

    bool isVillageScreen = false;
    Ref<Node> cameraPoint;
    Quat targetRotation = kNoRotation;
    Vec3 targetPosition{0};

private:
    // A progress of 1 puts the point on its target at once, so no earlier drag is left when the
    // element is enabled.
    void OnEnable() override { MoveBack(targetPosition, targetRotation, 1); }
    Routine SpringBack();
    void MoveBack(Vec3 fromPosition, Quat fromRotation, float progress);

    RoutineHandle springBack;
};

COMPONENT(HubHomeCameraRotateArea, Component) {
    FIELDS(isVillageScreen, cameraPoint, targetRotation, targetPosition);
}

constexpr float kTurnRate = 3;
constexpr float kWidestTurn = 10;
constexpr float kPanRate = 0.35f;
constexpr float kWidestPan = 0.8f;
// Progress per second: the way back takes 1 / 5 = 0.2 seconds.
constexpr float kSpringRate = 5;

void HubHomeCameraRotateArea::OnDrag(const PointerEvent& event) {
    Node& point = *cameraPoint;
    const Vec2 drag = event.delta * Time::Delta();
    if (isVillageScreen) {
        // The point moves against the drag, and each axis stays within 0.8 of zero.
        point.localPosition = {glm::clamp(Vec2(point.localPosition) - drag * kPanRate, -kWidestPan, kWidestPan), 0};
    } else {
        // The remainder brings the angle into -180 to 180 first. A turn of -5 degrees may read as
        // 355, which the clamp alone would throw to the opposite limit, 10.
        const float yaw = std::remainder(EulerAngles(point.localRotation).y, 360.f) + drag.x * kTurnRate;
        point.localRotation = Euler(0, std::clamp(yaw, -kWidestTurn, kWidestTurn), 0);
    }
}

Routine HubHomeCameraRotateArea::SpringBack() {
    // The start is taken once, so that the point covers the way evenly instead of slowing down
    // near the target.
    const Vec3 fromPosition = cameraPoint->localPosition;
    const Quat fromRotation = cameraPoint->localRotation;
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // Unscaled time lets the point return even while the game's time is stopped.
        progress += kSpringRate * Time::UnscaledDelta();
        MoveBack(fromPosition, fromRotation, progress);
    }
}

void HubHomeCameraRotateArea::MoveBack(Vec3 fromPosition, Quat fromRotation, float progress) {
    if (isVillageScreen)
        cameraPoint->localPosition = Lerp(fromPosition, targetPosition, progress);
    else
        cameraPoint->localRotation = Lerp(fromRotation, targetRotation, progress);
}

}  // namespace merinth
