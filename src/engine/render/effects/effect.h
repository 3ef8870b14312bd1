#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Ends a one-shot effect some time after it is switched on.
class Effect : public Component {
public:
    /// Hide is for an effect that is part of something and is shown again and again.
    enum class Ending { Destroy, Hide };

    float seconds = 1;
    Ending ending = Ending::Destroy;

private:
    void OnEnable() override { age = 0; }
    void Update() override;

    float age = 0;
};

/// A copy of the template of this name, at a place in the world.
Node& SpawnEffect(std::string_view name, Vec3 position, Quat rotation = kNoRotation);

}  // namespace merinth
