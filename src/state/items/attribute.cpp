/*
 * Turns an attribute into its localized name and formats a bonus line from a name and an amount.
 */
#include "state/items/attribute.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

ENUM(Attribute, Health, AstralShield, Defence, Evasion, CritChance, CritDamage, AttackForMelee, AttackForDistance,
     SwordAttack, SwordSpeed, BowAttack, BowSpeed, WeaponAttack, WeaponSpeed);

std::string AttributeName(Attribute attribute) {
    // In enum order, not number order: 20 stands before 19 because SwordSpeed comes before
    // BowAttack.
    constexpr std::array kTexts{10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 19, 21, 93, 235};
    return VELMLocalizator::GetText(kTexts.at(static_cast<size_t>(attribute)));
}

std::string BonusText(const std::string& name, float amount, bool isPercent) {
    return fmt::format("{}: +{}{}", name, FloatText(amount), isPercent ? "%" : "");
}

}  // namespace merinth
