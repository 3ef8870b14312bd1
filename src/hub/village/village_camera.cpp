/*
 * Moves the camera node in a straight blend from where it stands to a building's viewpoint, in a
 * third of a second.
 */
#include "hub/village/village_camera.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

constexpr float kGlidesPerSecond = 3;

}  // namespace

COMPONENT(VillageCamera, Component) {}

void VillageCamera::MoveToTargetPosition(Vec3 position, Vec3 angles) {
    // Takes the place of a glide still under way; the new one starts from wherever the camera has
    // got to.
    Restart(glide, Glide(position, Euler(angles)));
}

Routine VillageCamera::Glide(Vec3 toPosition, Quat toRotation) {
    const Vec3 fromPosition = GetNode().localPosition;
    const Quat fromRotation = GetNode().localRotation;
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // The clamp makes the last step land on the target: frames of 0.1 s give 0.3, 0.6, 0.9 and
        // then 1.
        progress = Clamp01(progress + Time::UnscaledDelta() * kGlidesPerSecond);
        GetNode().localPosition = Lerp(fromPosition, toPosition, progress);
        GetNode().localRotation = Lerp(fromRotation, toRotation, progress);
    }
}

}  // namespace merinth
