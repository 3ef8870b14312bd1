/*
 * Adds up the active hero's final stats from the hero's own values, the equipment sums kept here
 * and, for some stats, a talent. Talents add a flat amount, except for the two speeds, where they
 * are a percentage. The totals aren't cached, so a change in a source shows at the next call. The
 * model must be set before a total that includes the hero is read.
 */
#include "state/heroes/character_data.h"

#include "engine/scene/declare.h"
#include "state/catalogue/bd.h"
#include "state/heroes/player_character.h"

namespace merinth {
namespace {

float TalentEffect(std::string_view ident) {
    return BD::Instance()->GetTalentEffect(ident);
}
// The percentage covers hero and equipment together: 1.0 from the hero plus 0.5 from equipment
// with a talent of 20 gives 1.8.
float Quickened(float speed, std::string_view talent) {
    return speed + speed * TalentEffect(talent) / 100;
}

}  // namespace

COMPONENT(CharacterData, Component) {
    FIELDS(model, Hp, AstralShield, AstralShieldDefence, AstralShieldRecover, Defence, Evasion, CritChance, CritDamage,
           SwordAttack, SwordSpeed, BowAttack, BowSpeed, BowDistance, MeleeEnemyAttackBonus, DistanceEnemyAttackBonus,
           HpPotionsCount, HpPotionsEffect);
}

float CharacterData::GetTotalHP() const {
    return model->GetHP() + Hp + TalentEffect("Health");
}
float CharacterData::GetTotalAstralShield() const {
    return model->GetAstralShield() + AstralShield;
}
float CharacterData::GetTotalAstralShieldDefence() const {
    return AstralShieldDefence + TalentEffect("AstralDefence");
}
float CharacterData::GetTotalDefence() const {
    return Defence + model->GetDefence() + TalentEffect("Defence");
}
float CharacterData::GetTotalEvasion() const {
    return Evasion + model->GetEvasion() + TalentEffect("Evasion");
}
float CharacterData::GetTotalCriticalChance() const {
    return CritChance + model->GetCriticalChance() + TalentEffect("CriticalChance");
}
float CharacterData::GetTotalCriticalDamage() const {
    return CritDamage + model->GetCriticalDamage() + TalentEffect("CriticalDamage");
}
float CharacterData::GetTotalSwordPower() const {
    return model->GetSwordPower() + SwordAttack;
}
float CharacterData::GetTotalSwordSpeed() const {
    return Quickened(model->GetSwordSpeed() + SwordSpeed, "SpeedSword");
}
float CharacterData::GetTotalBowPower() const {
    return model->GetBowPower() + BowAttack;
}
float CharacterData::GetTotalBowSpeed() const {
    return Quickened(model->GetBowSpeed() + BowSpeed, "SpeedBow");
}
// The hero's distance is read as a plain field, since it has no growth or perk bonus.
float CharacterData::GetTotalBowDistance() const {
    return model->bowDistance + BowDistance;
}

}  // namespace merinth
