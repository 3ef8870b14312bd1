#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Enemy;

/// The zone in which an idle enemy looks out for the hero.
class EnemyAgressiveArea : public Component {
public:
    Ref<Enemy> owner;

private:
    static constexpr float kLookInterval = 0.4f;

    void Update() override;
    void OnTriggerStay(Node& other) override;

    float _checkDelayTimer = kLookInterval;
};

}  // namespace merinth
