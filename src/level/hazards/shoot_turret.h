#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// A cannon that fires slow shots at the hero and enemies alike.
class ShootTurret : public Component {
public:
    /// Only Rotation turns the head.
    enum class Behavior { Static, Rotation, Angle };

    void Shoot();

    bool work = true;
    std::string ident;
    Behavior behavior = Behavior::Static;
    /// Seconds between shots.
    float rateOfFire = 2.5f;
    /// Degrees a second.
    float rotationSpeed = 80;
    float startDelay = 1;
    Ref<Node> shootPoint, shootFab, fxSmoke;

private:
    void Start() override { _cooldown = startDelay; }
    void Update() override;

    float _cooldown = 1;
};

}  // namespace merinth
