/*
 * Raises a hero's level, applies perks and computes the percent boost behind some of the stat
 * getters. IncreaseLevel calls LearnPerk at the perk levels, and that adds to the bonus fields of
 * one hero or of the whole roster. The getters read those fields on each call, so no stat has to
 * be refreshed afterwards.
 */
#include "state/heroes/player_character.h"

#include "engine/scene/declare.h"
#include "state/catalogue/bd.h"
#include "state/village/village_engine.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

void AddPerk(PlayerCharacter& hero, Attribute attribute, float amount) {
    using enum Attribute;
    if (attribute == Health) hero.bonusHp += amount;
    if (attribute == AstralShield) hero.bonusAstralShield += amount;
    if (attribute == Defence) hero.bonusDefence += amount;
    if (attribute == Evasion) hero.bonusEvasion += amount;
    if (attribute == CritChance) hero.bonusCritChance += amount;
    if (attribute == CritDamage) hero.bonusCritDamage += amount;
    // WeaponAttack and WeaponSpeed raise both weapons, each through two of these lines.
    if (attribute == SwordAttack || attribute == WeaponAttack) hero.bonusSwordPower += amount;
    if (attribute == BowAttack || attribute == WeaponAttack) hero.bonusBowPower += amount;
    // Speed amounts are a percent of the hero's base speed, so perks don't compound: at base 2,
    // two perks of 10 add 0.2 each.
    if (attribute == SwordSpeed || attribute == WeaponSpeed) hero.bonusSwordSpeed += hero.swordSpeed * amount / 100;
    if (attribute == BowSpeed || attribute == WeaponSpeed) hero.bonusBowSpeed += hero.bowSpeed * amount / 100;
}

}  // namespace

ENUM(PlayerCharacter::BuyCurrency, Gold, Diamonds);

RECORD(UpgradeLevelPerk) {
    FIELDS(learned, attribute, forAllHeroes, modificator, isPercentValue);
}

COMPONENT(PlayerCharacter, Component) {
    FIELDS(enable, currLevel, buyCurrency, price, rusName, engName, portrait, hp, astralShield, swordPower, bowPower,
           defence, evasion, critChance, critDamage, astralShieldDefence, astralShieldRecover, swordSpeed, bowSpeed,
           bowDistance, increaseHp, increaseAstralShield, increaseSwordPower, increaseBowPower, increaseDefence,
           increaseEvasion, increaseCritChance, increaseCritDamage, skills, perks, swordBagSlot, bowBagSlot,
           swordHandSlot, bowHandSlot, voiceHitSounds, hubAvatarScale, bonusHp, bonusAstralShield, bonusDefence,
           bonusEvasion, bonusCritChance, bonusCritDamage, bonusSwordPower, bonusBowPower, bonusSwordSpeed,
           bonusBowSpeed);
    OPERATIONS(IncreaseLevel);
}

// Each call adds to the bonuses even if learned is already set, so replaying perks needs the bonus
// fields back at zero first.
void UpgradeLevelPerk::LearnPerk(PlayerCharacter& learner) {
    learned = true;
    for (const auto& hero : BD::Instance()->Heroes())
        if (forAllHeroes || hero.Get() == &learner) AddPerk(*hero, attribute, modificator);
}

std::string UpgradeLevelPerk::GetPerkDescription() const {
    return BonusText(AttributeName(attribute), modificator, isPercentValue);
}

void PlayerCharacter::IncreaseLevel() {
    ++currLevel;
    // Levels rise one at a time here, so the equality can't skip a perk: going from 9 to 10 learns
    // the first.
    for (size_t i = 0; i < kPerkLevels.size(); ++i)
        if (currLevel == kPerkLevels[i]) perks.at(i).LearnPerk(*this);
}

float PlayerCharacter::Boosted(float value) {
    // The second gain builds on the first: 200 with a talent of 5 becomes 210, then the upgrade
    // adds 21 for 231.
    value += CutToInt(value * BD::Instance()->GetTalentEffect("HeroBonus") / 100);
    if (VillageEngine::Instance()->CheckBuildingUpgrade("base", "hero_bonus_plus_10"))
        value += CutToInt(value * 10 / 100);
    return value;
}

std::string PlayerCharacter::GetName() const {
    return RussianOrEnglish(rusName, engName);
}

}  // namespace merinth
