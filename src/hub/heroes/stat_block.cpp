/*
 * Turns a hero's eight figures into label text, each with the next level's gain behind it.
 * ShowHero gathers the values, GrowthOf the gains, and ShowStats pairs both with StatLabels by
 * index, so all these lists must keep one order.
 */
#include "hub/heroes/stat_block.h"

#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "state/heroes/player_character.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

/// Bonuses that were added and taken away again leave a trace, which would read "2.384186E-07".
float WithoutResidue(float value) {
    constexpr float kSteps = 1000;
    // Rounds to thousandths: 12.3456 becomes 12.346, and a trace of 2.384186E-07 becomes 0.
    return RoundToInt(value * kSteps) / kSteps;
}

}  // namespace

void StatBlock::ShowStats(const Values& values, const Values& growth) const {
    // Index 4 is defence; a figure inserted before it would shift the percent signs.
    constexpr size_t kFirstPercentage = 4;
    for (size_t i = 0; i < kStats; ++i) {
        const char* unit = i >= kFirstPercentage ? "%" : "";
        std::string text = FloatText(WithoutResidue(values[i])) + unit;
        // A value of 12 with a growth of 1.5 reads "12 (+1.5)"; a growth of 0 adds nothing.
        if (growth[i] > 0) text += fmt::format(" <color=lime>(+{}{})</color>", FloatText(growth[i]), unit);
        StatLabels()[i]->text = text;
    }
}

std::array<Ref<Text>, StatBlock::kStats> StatBlock::StatLabels() const {
    return {health, astralShield, swordAttack, bowAttack, defence, evasion, critChance, critDamage};
}

void HeroSheet::ShowHero(const PlayerCharacter& hero) const {
    charNameText->text = hero.GetName();
    charLevelText->text = fmt::format("{} / {}", HeroLevelText(hero), hero.GetMaxLevel());
    // At the highest level the growth is all zeros, so no further gain is shown.
    ShowStats({hero.GetHP(), hero.GetAstralShield(), hero.GetSwordPower(), hero.GetBowPower(), hero.GetDefence(),
               hero.GetEvasion(), hero.GetCriticalChance(), hero.GetCriticalDamage()},
              hero.currLevel < hero.GetMaxLevel() ? GrowthOf(hero) : Values{});
}

StatBlock::Values GrowthOf(const PlayerCharacter& hero) {
    return {hero.increaseHp,      hero.increaseAstralShield, hero.increaseSwordPower, hero.increaseBowPower,
            hero.increaseDefence, hero.increaseEvasion,      hero.increaseCritChance, hero.increaseCritDamage};
}

std::string HeroLevelText(const PlayerCharacter& hero) {
    return VELMLocalizator::Instance()->GetLocalizationTextWithAddText("Уровень", ": ") +
           std::to_string(hero.currLevel);
}

}  // namespace merinth
