#pragma once

#include <array>
#include <string>

#include "engine/scene/ref.h"

namespace merinth {

class PlayerCharacter;
class Text;

/// The labels of a hero's eight figures. The last four are percentages.
struct StatBlock {
    static constexpr size_t kStats = 8;
    /// In the order of the labels.
    using Values = std::array<float, kStats>;

    /// A growth above 0 follows its value, in green.
    void ShowStats(const Values& values, const Values& growth = {}) const;
    std::array<Ref<Text>, kStats> StatLabels() const;

    Ref<Text> health, astralShield, swordAttack, bowAttack, defence, evasion, critChance, critDamage;
};

/// A hero of the roster by themselves, without equipment, and what their next level adds.
struct HeroSheet : StatBlock {
    void ShowHero(const PlayerCharacter& hero) const;

    Ref<Text> charNameText, charLevelText;
};

/// What each level adds.
StatBlock::Values GrowthOf(const PlayerCharacter& hero);
/// "Level: 7".
std::string HeroLevelText(const PlayerCharacter& hero);

}  // namespace merinth
