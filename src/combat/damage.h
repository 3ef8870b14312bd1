#pragma once

#include "combat/enemies/enemy.h"
#include "state/player/provider.h"

// The arithmetic of a blow. Percents are floats where 10 means 10 %.
namespace merinth {

constexpr float PercentOf(float percent, float whole) {
    return whole * percent / 100;
}

/// Never below 0, however high the defence.
float AfterDefence(float damage, float defence);

struct Vitals {
    float hp = 0;
    float astralShield = 0;

    bool operator==(const Vitals&) const = default;
};

/// A shield that still stands takes the blow, less what it shrugs off, and passes on what it cannot hold.
Vitals AfterBlow(Vitals vitals, int damage, float shieldDefence);

bool IsRightWeapon(Enemy::PreferredWeaponHit preferred, Player::WeaponTypes weapon);
/// The percent of the hero's blow that this enemy takes.
float WeaponFactor(Enemy::PreferredWeaponHit preferred, Player::WeaponTypes weapon, float meleeBonus,
                   float distanceBonus);

struct DifficultyIncrease {
    /// For health and power.
    float factor = 1;
    float defence = 0;
};

DifficultyIncrease IncreaseFor(Provider::Difficult difficulty);

/// The health or power of a farm enemy, after this many came from the same point.
int FarmStrength(float base, int earlierSpawns);

}  // namespace merinth
