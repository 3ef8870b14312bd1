#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Enemy;

/// An arrow or a missile of either side. It flies straight; its first child is what is seen of it.
class Projectile : public Component {
public:
    enum class Owner { None, Player, Enemy };

    void InitializeProjectile(float newDamage, bool crit, bool bomb, Ref<Node> bombEffect, Ref<Node> newTarget = {});

    /// Flying and able to hit.
    bool work = false;
    Ref<Node> target;
    Owner owner = Owner::Player;
    /// The body it leaves, which does not stop it.
    Ref<Node> shooter;
    /// Units a second.
    float speed = 25;
    float damage = 0;
    bool isCrit = false;
    bool isBomb = false;
    Ref<Node> bombFx;
    Ref<Node> fxAfterDestroy;

private:
    void Update() override;
    void OnTriggerEnter(Node& other) override;

    void StrikeEnemy(Enemy& enemy);
    void StickIn(const Enemy& enemy);
    void Explode(float radius, Ref<Node> spared);
    void Vanish();

    float flown = 0;
};

}  // namespace merinth
