#include "engine/ui/motion.h"

#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"

namespace merinth {
namespace {

/// From 0 to 1, a little beyond on the way.
float Overshoot(float t) {
    constexpr float kBack = 1.7f;
    const float left = t - 1;
    return 1 + left * left * ((kBack + 1) * left + kBack);
}

/// Moves by the difference, so that others may place the node meanwhile.
void Displace(Node& node, Vec2& applied, Vec2 offset) {
    node.localPosition += Vec3(offset - std::exchange(applied, offset), 0);
}

}  // namespace

COMPONENT(EaseIn, Component) {
    FIELDS(seconds, fromScale, fromOffset);
}
COMPONENT(IdleMotion, Component) {
    FIELDS(spin, pulse, bob, period);
}

void EaseIn::OnEnable() {
    Show(0);
}

void EaseIn::Update() {
    if (progress < 1) Show(seconds > 0 ? Clamp01(progress + Time::UnscaledDelta() / seconds) : 1);
}

void EaseIn::Show(float newProgress) {
    // Never quite unseen, so that it takes the pointer from its first frame.
    constexpr float kFirstAlpha = 0.1f;
    progress = newProgress;
    const float eased = Overshoot(progress);
    if (fromScale != 1) GetNode().localScale = Vec3(fromScale + (1 - fromScale) * eased);
    Displace(GetNode(), appliedOffset, fromOffset * (1 - eased));
    if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) group->alpha = Lerp(kFirstAlpha, 1, eased);
}

void IdleMotion::Update() {
    const auto wave = static_cast<float>(std::sin(Time::UnscaledNow() * Ratio(2 * kPi, period)));
    if (spin != 0) GetNode().Rotate({0, 0, spin * Time::UnscaledDelta()});
    if (pulse != 0) GetNode().localScale = Vec3(1 + pulse * wave);
    Displace(GetNode(), appliedOffset, bob * wave);
}

}  // namespace merinth
