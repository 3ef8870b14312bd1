#pragma once

#include "engine/render/listed.h"

namespace merinth {

/// Shakes its node about its resting place. It belongs on a camera under a rig: it owns the node's local place while a
/// shake lasts.
class CameraShake : public Listed<CameraShake> {
public:
    /// Shakes every live one. `roughness` is how fast it trembles; the fades are seconds.
    static void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);

private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut;
        float age = 0;
    };

    void LateUpdate() override;

    std::vector<Shake> shakes;
    Vec3 restPosition{0};
    Quat restRotation = kNoRotation;
};

}  // namespace merinth
