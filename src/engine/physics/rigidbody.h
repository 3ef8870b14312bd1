#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Lets its node fall and tumble over the scenery, in the shape of its Collider. Such debris is only for the eye:
/// nothing meets it, and it moves nothing else.
class Rigidbody : public Component {
public:
    /// Its mass counts as 1.
    void AddImpulse(Vec3 impulse) { pendingImpulse += impulse; }

    /// The share of its speed that it keeps in a bounce.
    float bounciness = 0.35f;

private:
    friend class Debris;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 pendingImpulse{0};
};

}  // namespace merinth
