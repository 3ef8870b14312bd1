#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merinth {

class AutoDestroyTimer;
class Player;

/// A circle marked on the ground that fills up and then strikes the hero inside it.
class MagicAttackPoint : public Component {
public:
    void Initialize(Ref<Node> caster, float timer, float newDamage, float newCritChance);

    Ref<Node> owner;
    float executeTime = 1;
    float damage = 0, critChance = 0;
    Ref<Node> executeFX;
    Ref<Node> backSprite, fillSprite;
    Ref<AutoDestroyTimer> destroyTimer;
    /// Counting down to the strike.
    bool initialized = false;

private:
    void Update() override;
    void OnTriggerEnter(Node& other) override;
    void OnTriggerExit(Node& other) override;

    void Strike();

    float _time = 0;
    std::vector<Ref<Player>> players;
};

/// Takes a mark away unless it has already struck.
void Withdraw(Ref<MagicAttackPoint> mark);

}  // namespace merinth
