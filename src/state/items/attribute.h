#pragma once

#include <string>

namespace merinth {

/// What an item's main value or a hero's perk raises.
enum class Attribute {
    Health,
    AstralShield,
    Defence,
    Evasion,
    CritChance,
    CritDamage,
    AttackForMelee,
    AttackForDistance,
    SwordAttack,
    SwordSpeed,
    BowAttack,
    BowSpeed,
    WeaponAttack,
    WeaponSpeed
};

std::string AttributeName(Attribute attribute);
/// "Health: +5%".
std::string BonusText(const std::string& name, float amount, bool isPercent);

}  // namespace merinth
