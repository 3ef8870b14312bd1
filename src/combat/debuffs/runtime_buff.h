#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merinth {

class Image;

/// A debuff on the hero, shown as a draining icon. Player::ApplyDebuf makes the active copy of a template.
class RuntimeBuff : public Component {
public:
    /// As a `timer`: it lasts until it is removed.
    static constexpr float kEndless = -1;

    void Initialize(Node& target);
    void ResetTimer();
    void RemoveDebuff();

    std::string ident;
    /// Seconds.
    float timer = kEndless;
    Asset<"sprite"> icon;
    float runtimeTimer = kEndless;
    Ref<Node> runtimeTarget;

protected:
    RuntimeBuff() = default;
    virtual void ApplyEffect() {}
    virtual void CancelEffect() {}

private:
    void Update() override;

    Ref<Node> uiIndicator;
    Ref<Image> cooldownImage;
};

}  // namespace merinth
