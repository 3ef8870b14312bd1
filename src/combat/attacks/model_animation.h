#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Enemy;
class Footsteps;
class Player;

/// On a character's model: passes its clips' events to the hero or to the enemy's behaviour. A model that belongs to
/// neither, such as one shown in the hub, ignores them.
class ModelAnimation : public Component {
public:
    void MainAttack();
    void SecondAttack();
    void ThirdAttack();
    /// For an enemy this is the second attack.
    void EndAttack();
    void ShowAimPath();
    void EndBusy();
    void PlayFootstepsSound();
    void ExtraEvent();

    Ref<Player> player;
    Ref<Footsteps> footstepsSource;
    /// Collects the arrows stuck in this enemy.
    Ref<Node> enemyArrowsObjContainer;
    Vec3 enemyArrowsObjOffset{0};
    Event<> extraEvent;

private:
    void OnCreate() override;

    Ref<Enemy> enemy;
};

}  // namespace merinth
