#pragma once

#include <vector>

#include "combat/enemies/enemy.h"

namespace merinth {

class AudioSource;
class MagicAttackPoint;
class Projectile;

/// How an enemy chases and attacks. Its Enemy lets it think; the model's clip events land its blows.
class EnemyAI : public Component {
public:
    virtual void OnStart() {}
    /// Once a frame while the unit has a target and is neither busy, stunned nor dead, and the hero lives.
    virtual void Think() {}
    virtual void EndBusy() { enemy->isBusy = false; }
    virtual void BeginMainAttack() {}
    virtual void MainAttackPROCESS() {}
    virtual void BeginSecondAttack() {}
    virtual void SecondAttackPROCESS() {}
    virtual void BeginThirdAttack() {}
    virtual void ThirdAttackPROCESS() {}
    /// At the end of every hit on the unit, before the test for death.
    virtual void ExtraHit() {}
    virtual void ExtraDeath() {}
    /// A stun leaves whatever is under way to run its course.
    virtual void BeginStunEffect() {}
    virtual void ShowAimPath() {}

    float mainAttackDistance = 2.2f;
    /// Cooldowns run only while the unit thinks.
    float mainAttackCooldown = 1;
    float _mainCooldown = 0;
    Ref<AudioSource> attackAudioSource;
    std::vector<Asset<"sound">> mainAttackSounds;

protected:
    /// Some kinds close in this much further than they reach, so that a step back does not spoil the blow.
    static constexpr float kCloseIn = 0.2f;

    EnemyAI() = default;
    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

    /// Undoes what an attack under way has set up, when death or being switched off cuts it short.
    virtual void AbandonAction() {}

    /// The index of one of the actions that are ready, each as likely as the others.
    static int DrawAction(const std::vector<bool>& isReady);

    float DistanceToHero() const;
    void FaceHero();
    /// Walks at the hero, and stops and answers true once within reach.
    bool Chase(float reach);
    /// Makes the unit busy with the clip that this trigger starts.
    void Perform(const std::string& trigger);
    /// Turns to the hero, starts the main cooldown and performs.
    void BeginBlow(const std::string& trigger);
    bool RollCrit() const;
    void PlayAttackSound();
    void Shoot(const Projectile& missile, const Node& muzzle, bool bomb = false, Ref<Node> bombFx = {});
    MagicAttackPoint& MarkGround(const MagicAttackPoint& mark, const Node& place, float delay, float damage);

    Ref<Enemy> enemy;
    Ref<Player> player;
};

}  // namespace merinth
