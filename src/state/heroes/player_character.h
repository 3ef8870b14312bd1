/*
 * Holds a hero's base values, growth, level and perk bonuses, and derives the current stats from
 * them on each call. Most stats are the base grown by level plus a perk bonus; health, astral
 * shield and the two powers are also boosted by talent and village before the bonus is added.
 * IncreaseLevel is what learns perks along the way, so setting currLevel directly leaves their
 * bonuses out.
 */
#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "state/items/attribute.h"

namespace merinth {

class PlayerCharacter;

struct UpgradeLevelPerk {
    void LearnPerk(PlayerCharacter& learner);
    std::string GetPerkDescription() const;

    bool learned = false;
    Attribute attribute = Attribute::Health;
    bool forAllHeroes = false;
    float modificator = 0;
    // Only adds the percent sign to the description; how the amount is applied depends on the
    // attribute.
    bool isPercentValue = false;
};

/// A hero of the roster. Its node is also the hero's model, which levels and the hub copy.
class PlayerCharacter : public Component {
public:
    enum class BuyCurrency { Gold, Diamonds };

    /// The hero levels at which the three perks are learned.
    static constexpr std::array kPerkLevels{10, 30, 50};

    void IncreaseLevel();

    // Perk bonuses stay outside Boosted, so a perk of 50 health gives exactly 50.
    float GetHP() const { return Boosted(Grown(hp, increaseHp)) + bonusHp; }
    float GetAstralShield() const { return Boosted(Grown(astralShield, increaseAstralShield)) + bonusAstralShield; }
    float GetSwordPower() const { return Boosted(Grown(swordPower, increaseSwordPower)) + bonusSwordPower; }
    float GetBowPower() const { return Boosted(Grown(bowPower, increaseBowPower)) + bonusBowPower; }
    float GetDefence() const { return Grown(defence, increaseDefence) + bonusDefence; }
    float GetEvasion() const { return Grown(evasion, increaseEvasion) + bonusEvasion; }
    float GetCriticalChance() const { return Grown(critChance, increaseCritChance) + bonusCritChance; }
    float GetCriticalDamage() const { return Grown(critDamage, increaseCritDamage) + bonusCritDamage; }
    // Speeds don't grow with level; the bonus is already an amount, worked out from the perk's
    // percent of the base.
    float GetSwordSpeed() const { return swordSpeed + bonusSwordSpeed; }
    float GetBowSpeed() const { return bowSpeed + bonusBowSpeed; }

    std::string GetName() const;
    static int GetMaxLevel() { return kPerkLevels.back(); }
    int GetGoldCountForLevelImprove() const { return currLevel * 350; }
    // Above 5 the level is rounded down to a multiple of 5: level 7 gives 5, level 14 gives 10.
    int GetRunesCountForLevelImprove() const { return currLevel <= 5 ? currLevel : currLevel / 5 * 5; }

    /// Unlocked.
    bool enable = false;
    int currLevel = 1;
    BuyCurrency buyCurrency = BuyCurrency::Gold;
    std::string price;
    std::string rusName, engName;
    Sprite portrait;

    float hp = 0, astralShield = 0, swordPower = 0, bowPower = 0;
    float defence = 0, evasion = 0, critChance = 0, critDamage = 0;
    float astralShieldDefence = 0, astralShieldRecover = 0, swordSpeed = 0, bowSpeed = 0, bowDistance = 0;
    /// For each level above the first.
    float increaseHp = 0, increaseAstralShield = 0, increaseSwordPower = 0, increaseBowPower = 0;
    float increaseDefence = 0, increaseEvasion = 0, increaseCritChance = 0, increaseCritDamage = 0;

    /// Templates that carry a PassiveSkill.
    std::vector<Ref<Node>> skills;
    // Matched to kPerkLevels by position, so they must stand in the order they are learned.
    std::vector<UpgradeLevelPerk> perks;

    Ref<Node> swordBagSlot, bowBagSlot;
    std::vector<Ref<Node>> swordHandSlot, bowHandSlot;
    std::vector<Sound> voiceHitSounds;
    float hubAvatarScale = 1;

    /// From perks. Not saved: loading learns the perks again.
    float bonusHp = 0, bonusAstralShield = 0, bonusDefence = 0, bonusEvasion = 0, bonusCritChance = 0,
          bonusCritDamage = 0;
    float bonusSwordPower = 0, bonusBowPower = 0, bonusSwordSpeed = 0, bonusBowSpeed = 0;

private:
    // Level 1 gives the base itself; base 100 with growth 10 is 120 at level 3.
    float Grown(float base, float growth) const { return base + growth * (currLevel - 1); }
    /// With the talent's and the village's percent.
    static float Boosted(float value);
};

}  // namespace merinth
