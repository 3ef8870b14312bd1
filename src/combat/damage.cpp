/*
 * Works out blows, weapon match, difficulty and farm growth from the arguments alone, with no
 * state kept between calls.
 */
#include "combat/damage.h"

namespace merinth {

constexpr float kWrongWeaponPercent = 50;
constexpr float kFarmGrowthPercent = 20;

float AfterDefence(float damage, float defence) {
    return std::max(0.f, damage - PercentOf(defence, damage));
}

// With 100 hp, a shield of 10, damage 30 and shield defence 50, the share is 15: the shield holds
// 10 and hp falls to 95. Once the shield is gone its defence plays no part. The hp may drop below
// 0.
Vitals AfterBlow(Vitals vitals, int damage, float shieldDefence) {
    if (vitals.astralShield <= 0) return {vitals.hp - damage, vitals.astralShield};
    const float share = CutToInt(AfterDefence(damage, shieldDefence));
    const float held = std::min(share, vitals.astralShield);
    return {vitals.hp - (share - held), vitals.astralShield - held};
}

bool IsRightWeapon(Enemy::PreferredWeaponHit preferred, Player::WeaponTypes weapon) {
    using enum Enemy::PreferredWeaponHit;
    return preferred == Universal || (preferred == Distance) == (weapon == Player::WeaponTypes::Bow);
}

float WeaponFactor(Enemy::PreferredWeaponHit preferred, Player::WeaponTypes weapon, float meleeBonus,
                   float distanceBonus) {
    using enum Enemy::PreferredWeaponHit;
    if (preferred == Universal) return 100;
    // The bonus follows the enemy's preference and not the weapon used: a bow against Melee with a
    // meleeBonus of 10 gives 50 + 10 = 60.
    return (IsRightWeapon(preferred, weapon) ? 100 : kWrongWeaponPercent) +
           (preferred == Melee ? meleeBonus : distanceBonus);
}

DifficultyIncrease IncreaseFor(Provider::Difficult difficulty) {
    switch (difficulty) {
        case Provider::Difficult::Medium: return {.factor = 2, .defence = 15};
        case Provider::Difficult::Hard: return {.factor = 3, .defence = 30};
        default: return {};
    }
}

int FarmStrength(float base, int earlierSpawns) {
    // Growth is linear: a base of 50 after 3 spawns gains 60 percent and gives 80.
    return CutToInt(base + PercentOf(kFarmGrowthPercent * earlierSpawns, base));
}

}  // namespace merinth
