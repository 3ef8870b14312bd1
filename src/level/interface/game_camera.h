#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// The rig that follows the hero within the current sub-scene's limits.
class GameCamera : public Component, public Singleton<GameCamera> {
public:
    void UpdateClamp();
    void ShakeCamera();
    void SetPositionToTarget();

    Ref<Node> currentTarget;
    bool clamp = true;
    /// The least and greatest x and z of the rig.
    Vec2 horizontalClamp, verticalClamp;

private:
    void Start() override;
    void LateUpdate() override;

    Vec3 Limited(Vec3 position) const;

    float clampedForAspect = 0;
};

}  // namespace merinth
