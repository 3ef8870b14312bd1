#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Animation;

/// Spikes that rise and fall. Their clips switch the zone that hurts.
class Trap1 : public Component {
public:
    /// Seconds between movements.
    float delayTime = 2.5f;
    bool down = false;
    Ref<Animation> animator;

private:
    void Start() override { _timer = delayTime; }
    void Update() override;
    void OnTriggerEnter(Node& other) override;

    float _timer = 2.5f;
};

}  // namespace merinth
