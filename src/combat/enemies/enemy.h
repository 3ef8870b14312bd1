#pragma once

#include <string>

#include "combat/hero/player.h"

namespace merinth {

class Animator;
class EnemyAI;
class NavAgent;

/// An enemy's body: vitals, damage taken, stun, wandering, death and loot. The EnemyAI beside it decides what it does.
/// Its first child is the model.
class Enemy : public Component {
public:
    /// The weapon that hurts it fully; the other deals half.
    enum class PreferredWeaponHit { Melee, Distance, Universal };

    /// Adds the level's and the difficulty's increases to the template's values.
    void Initialize();
    /// A hit that is not from the hero ignores defence and weapon.
    void Hit(float damage, bool isCrit, bool fromPlayer, Player::WeaponTypes attackType);
    /// Drops what it is doing and stands still for a while.
    void Stun();
    void Death();

    void SetTarget(Ref<Player> hero, bool alsoForOther);
    /// Calls the idle enemies nearby.
    void SetTargetForOther(Ref<Player> hero);
    void ClearTarget() { target = {}; }

    void MoveAt(Vec3 position);
    void StopMovement();
    void LookAt(Vec3 point);
    void Wander();
    Vec3 GetPositionForWander() const;

    float GetAttackPower() const { return power + bonusPower; }
    float GetDefence() const { return defence + bonusDefence; }

    /// The kind, as kill quests know it.
    std::string ident;
    PreferredWeaponHit preferredWeaponHit = PreferredWeaponHit::Universal;
    float moveSpeed = 3.5f;
    /// Shown on the gauge when above 0; raises the chance of loot.
    int level = 0;
    float hp = 10, maxHp = 10;
    float power = 5;
    float defence = 0;
    float critChance = 5;
    /// 0 or less keeps it in place.
    float wanderRadius = 6;
    float wanderTime = 3;
    int exp = 1;
    bool showDmgInformer = true;
    bool mayBeStunned = true;
    /// Its death does not count for the sub-scene's kill quests.
    bool blockAddLevelProgress = false;
    bool canDropLoot = true;
    Event<Vec3> onDeathEvent;

    float bonusPower = 0, bonusDefence = 0;
    Ref<Player> target;
    /// An attack is under way, and the behaviour does not think.
    bool isBusy = false;
    bool isDeath = false;
    bool isStun = false;
    bool initialized = false;
    Vec3 startPosition{0};

    Ref<EnemyAI> ai;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Node> miniUI;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void Act();
    void ShowWound(float amount, bool isCrit, bool isRightWeapon);
    void LeaveLoot();
    void AdvanceKillQuest();

    float _wanderTimer = 0.2f;
    float _stunTimer = 2;
};

/// The living enemies whose bodies reach into the sphere.
std::vector<Ref<Enemy>> EnemiesWithin(Vec3 centre, float radius);

}  // namespace merinth
