/*
 * Turns the grade, enchant level and options of a worn piece into changes of the CharacterData
 * totals, and works out what enchanting costs and dissolving returns. Two tables, indexed by enum
 * value, pair attributes and options with the total they raise, if any. Applying first undoes the
 * previous application, then records the value and grade it adds, and removal works from that
 * record. The texts and costs are worked out on request and change nothing.
 */
#include "state/items/equip_item.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "state/catalogue/bd.h"
#include "state/heroes/character_data.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

using Sum = float CharacterData::*;

/// In the order of Attribute. The speeds and WeaponAttack raise nothing as a main value.
constexpr std::array<Sum, 14> kAttributeSums{&CharacterData::Hp,
                                             &CharacterData::AstralShield,
                                             &CharacterData::Defence,
                                             &CharacterData::Evasion,
                                             &CharacterData::CritChance,
                                             &CharacterData::CritDamage,
                                             &CharacterData::MeleeEnemyAttackBonus,
                                             &CharacterData::DistanceEnemyAttackBonus,
                                             &CharacterData::SwordAttack,
                                             nullptr,
                                             &CharacterData::BowAttack};

// A null sum means that no float total is raised; ChangeSums must handle such an option before it
// reaches AddToSum.
struct OptionRule {
    int nameText;
    Sum sum;
    /// When set, this is added in place of the option's own amount.
    float fixedAmount = 0;
};

/// In the order of ItemOption::Option.
constexpr std::array<OptionRule, 17> kOptionRules{{{10, &CharacterData::Hp},
                                                   {12, &CharacterData::Defence},
                                                   {13, &CharacterData::Evasion},
                                                   {14, &CharacterData::CritChance},
                                                   {15, &CharacterData::CritDamage},
                                                   {20, &CharacterData::SwordSpeed, 0.09f},
                                                   {21, &CharacterData::BowSpeed, 0.07f},
                                                   {11, &CharacterData::AstralShield},
                                                   {22, &CharacterData::AstralShieldRecover},
                                                   {23, &CharacterData::AstralShieldDefence},
                                                   {24, &CharacterData::BowDistance},
                                                   {16, &CharacterData::MeleeEnemyAttackBonus},
                                                   {17, &CharacterData::DistanceEnemyAttackBonus},
                                                   {25, nullptr},
                                                   {26, &CharacterData::HpPotionsEffect},
                                                   {18, &CharacterData::SwordAttack},
                                                   {19, &CharacterData::BowAttack}}};

/// Rounds, so that putting things on and taking them off leaves no float dust in the figures on screen.
void AddToSum(Sum sum, double amount) {
    // Four decimals are kept. Adding 0.09f to 1 gives slightly more than 1.09, which becomes 10900
    // steps and is stored as 1.09. A change below half a step, 0.00005, is lost.
    constexpr double kStepsPerUnit = 10000;
    float& value = *CharacterData::Instance().*sum;
    value = static_cast<float>(std::llround((value + amount) * kStepsPerUnit) / kStepsPerUnit);
}

// Entries past the listed ones are null as well, so those attributes are skipped. A value beyond
// the table throws from at().
void AddToSum(Attribute attribute, float amount) {
    if (const Sum sum = kAttributeSums.at(static_cast<size_t>(attribute))) AddToSum(sum, amount);
}

// Only the extra part is cut to a whole number: 200 with a talent effect of 10 gives 200 + 20 =
// 220.
int WithDissolveTalent(int amount) {
    return amount + CutToInt(amount * BD::Instance()->GetTalentEffect("DissolveBonus") / 100);
}

}  // namespace

ENUM(ItemOption::Option, Health, Defence, Evasion, CritChance, CritDamage, SwordSpeed, BowSpeed, AstralShield,
     AstralRecover, AstralDefence, ShootDistance, MeleeDamage, DistanceDamage, HpPotion, HpPotionEffect, SwordAttack,
     BowAttack);

RECORD(ItemOption) {
    FIELDS(option, modificator, isPercentValue);
}

COMPONENT(EquipItem, Component) {
    // appliedValue and appliedGrade are not listed: they record what this very object has added to
    // the totals, and start at zero.
    FIELDS(attribute, attributeValue, attributeGradeBonus, attributeEnchantBonus, isPercentValue, enchant,
           goldModificatorForEnchant, itemForEnchant, grade1Option, grade2Option, grade3Option, grade4Option,
           newMarker);
}

void ItemOption::ChangeSums(int sign) const {
    const OptionRule& rule = kOptionRules.at(static_cast<size_t>(option));
    if (option == Option::HpPotion)
        CharacterData::Instance()->HpPotionsCount += sign * CutToInt(modificator);
    else
        AddToSum(rule.sum, sign * (rule.fixedAmount != 0 ? rule.fixedAmount : modificator));
}

std::string ItemOption::GetOptionDescription() const {
    return BonusText(VELMLocalizator::GetText(kOptionRules.at(static_cast<size_t>(option)).nameText), modificator,
                     isPercentValue);
}

int EquipItem::Grade() const {
    return Require<GameItem>().grade;
}

// Grade 1 is index 0. Grade 0 has no option, and at() throws for it as for anything above 4. The
// reference points into this component.
const ItemOption& EquipItem::OptionOfGrade(int grade) const {
    return *std::array{&grade1Option, &grade2Option, &grade3Option, &grade4Option}.at(grade - 1);
}

// Taking the old bonus off first lets this be called again on a worn piece, for example after its
// enchant level changed, without counting it twice. Options add up: a piece of grade 3 gives
// options 1, 2 and 3. The cap matches the four options there are.
void EquipItem::ApplyItemBonusForCharacter() {
    RemoveItemBonusFromCharacter();
    appliedValue = GetAttributeValue();
    appliedGrade = std::min(Grade(), GameItem::kHighestGrade);
    AddToSum(attribute, appliedValue);
    for (int grade = 1; grade <= appliedGrade; ++grade) OptionOfGrade(grade).AddOptionEffectToCharacter();
}

// Both records end at zero, so a second call, or a call on a piece that was never applied, takes
// nothing away.
void EquipItem::RemoveItemBonusFromCharacter() {
    AddToSum(attribute, -std::exchange(appliedValue, 0));
    for (; appliedGrade > 0; --appliedGrade) OptionOfGrade(appliedGrade).RemoveOptionEffectFromCharacter();
}

// The talent raises only what enchanting gives, not the base or grade parts. With a bonus of 3, 10
// levels and a talent effect of 12, the part is 30 + 3.6 = 33.6; a flat value rounds it to 34, a
// percentage keeps the fraction.
float EquipItem::EnchantPart(int levels) const {
    const float plain = attributeEnchantBonus * levels;
    const float part = plain + plain * BD::Instance()->GetTalentEffect("EquipBonus") / 100;
    return isPercentValue ? part : RoundToInt(part);
}

// With the default numbers, grade 2, enchant 10 and no talent effect, this is 30 + 10 + 5 * 2 =
// 50.
float EquipItem::GetAttributeValue() const {
    return EnchantPart(enchant) + attributeValue + attributeGradeBonus * Grade();
}

std::string EquipItem::GetAttributeDescription() const {
    return attribute == Attribute::WeaponSpeed ? std::string() : AttributeName(attribute);
}

std::string EquipItem::GetAttributeDescriptionWithValue(bool withNextImpoveValue) const {
    const char* unit = isPercentValue ? "%" : "";
    std::string text = fmt::format("{}: {}{}", GetAttributeDescription(), FloatText(GetAttributeValue()), unit);
    // The green figure is the worth of a single level, talent included. At the highest level there
    // is no next step to show.
    if (withNextImpoveValue && enchant < GetMaxEnchantLevel())
        text += fmt::format(" <color=lime>[+{}{}]</color>", FloatText(EnchantPart(1)), unit);
    return text;
}

// From 20 levels at grade 0 to 60 at grade 4.
int EquipItem::GetMaxEnchantLevel() const {
    return Grade() * 10 + 20;
}
int EquipItem::GetRequiredGoldForEnchant() const {
    return enchant * goldModificatorForEnchant + 100;
}
// Levels 0 to 4 ask for 1 to 5 items. After that the integer division rounds down to a multiple of
// five: level 9 asks for 5, level 12 for 10.
int EquipItem::GetRequiredItemCountForEnchant() const {
    return enchant < 5 ? enchant + 1 : enchant / 5 * 5;
}

// Only a test: nothing is spent here. The level is checked first, so itemForEnchant has to be set
// only on a piece that can still rise.
bool EquipItem::CanImprove() const {
    const Bag& bag = *Bag::Instance();
    return enchant < GetMaxEnchantLevel() &&
           bag.GetItemCount(itemForEnchant->ident) >= GetRequiredItemCountForEnchant() &&
           bag.gold >= GetRequiredGoldForEnchant();
}

// The modificator is halved as an integer before it is multiplied: 75 counts as 37 per level. With
// 100 and enchant 10 the result is 10 * 50 + 50 = 550 before the talent.
int EquipItem::GetDissolveGoldCount() const {
    return WithDissolveTalent(enchant * (goldModificatorForEnchant / 2) + 50);
}

// At grade 0, level 4 returns 5 items and level 5 returns 15, before the talent; each further
// grade adds that amount once more.
int EquipItem::GetDissolveItemCount() const {
    return WithDissolveTalent((Grade() + 1) * (enchant < 5 ? enchant + 1 : 3 * enchant));
}

}  // namespace merinth
