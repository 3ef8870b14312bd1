#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Plays a clip on its node's Animation each time it is enabled.
class AnimationStarter : public Component {
public:
    std::string animationName;
    float startDelay = 0;

private:
    void OnEnable() override {
        if (startDelay == 0) return Play();
        After(startDelay, [this] { Play(); });
    }
    void Play() { Require<Animation>().Play(animationName); }
};

COMPONENT(AnimationStarter, Component) {
    FIELDS(animationName, startDelay);
}

/// Starts a tree swaying at its own moment and pace, so that a wood does not move as one.
class EnvironmentTree : public Component {
public:
    Ref<Animation> animationComponent;

private:
    static constexpr float kLongestDelay = 0.7f;
    static constexpr float kSlowest = 0.6f;
    static constexpr float kFastest = 1.1f;

    void OnEnable() override {
        AfterReal(Random::Cosmetic().Range(0.f, kLongestDelay), [this] {
            animationComponent->speed = Random::Cosmetic().Range(kSlowest, kFastest);
            animationComponent->Play("TreeLeafTurbulence");
        });
    }
};

COMPONENT(EnvironmentTree, Component) {
    FIELDS(animationComponent);
}

}  // namespace merinth
