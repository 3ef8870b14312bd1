/*
 * Adds up the running shakes once a frame and places the node at its rest pose plus that sum. The
 * rest pose is recorded when a shake starts on an idle node, and each frame starts from it afresh,
 * so offsets do not pile up.
 */
#include "engine/render/camera_shake.h"

#include "engine/scene/declare.h"

namespace merinth {
namespace {

// For a magnitude and a roughness of 1.
constexpr float kReach = 0.09f;
constexpr float kRollDegrees = 0.35f;
constexpr float kPace = 14;

/// Waves that never fall into step, from -1 to 1.
Vec3 Tremble(float phase) {
    // The weights 0.65 and 0.35 add up to 1, which keeps the sum within its range.
    return glm::sin(phase * Vec3(1, 1.31f, 0.83f)) * 0.65f + glm::sin(phase * Vec3(2.17f, 1.87f, 2.41f) + 1.f) * 0.35f;
}

}  // namespace

COMPONENT(CameraShake, Component) {}

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
    for (CameraShake* shaker : AllLive()) {
        // During a shake the node is already displaced, and recording it then would make that its
        // resting place.
        if (shaker->shakes.empty()) {
            shaker->restPosition = shaker->GetNode().localPosition;
            shaker->restRotation = shaker->GetNode().localRotation;
        }
        shaker->shakes.push_back({magnitude, roughness, fadeIn, fadeOut});
    }
}

void CameraShake::LateUpdate() {
    if (shakes.empty()) return;
    Vec3 sway{0};
    for (auto& [magnitude, roughness, fadeIn, fadeOut, age] : shakes) {
        age += Time::Delta();
        // With fades of 0.1 and 0.4 seconds, the strength at age 0.3 is 0.2 / 0.4, or half. A
        // fadeIn of 0 skips the first division.
        const float strength = age < fadeIn ? age / fadeIn : Ratio(fadeIn + fadeOut - age, fadeOut);
        sway += Tremble(age * roughness * kPace) * magnitude * Clamp01(strength);
    }
    std::erase_if(shakes, [](const Shake& shake) { return shake.age >= shake.fadeIn + shake.fadeOut; });
    GetNode().localPosition = restPosition + restRotation * Vec3(sway.x, sway.y, 0) * kReach;
    GetNode().localRotation = restRotation * Euler(0, 0, sway.z * kRollDegrees);
}

}  // namespace merinth
