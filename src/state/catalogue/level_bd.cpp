/*
 * Keeps one level's progress and derives from it what a win pays. The completion flags decide
 * between the full reward and the repeat share, so RewardFor has to be asked before a win sets its
 * flag. Static loot and custom statistics are short lists searched by name, and their entries must
 * already be there, since nothing here adds any.
 */
#include "state/catalogue/level_bd.h"

#include "engine/scene/declare.h"
#include "state/idents.h"

namespace merinth {

ENUM(LevelType, Campaign, Event, Raid, Bonus);
ENUM(Difficult, Easy, Medium, Hard, Epic, None);

RECORD(LootItem) {
    FIELDS(dropGo, grade, minCount, maxCount, dropChance);
}
COMPONENT(Loot, Component) {
    FIELDS(dropItems);
}

RECORD(LevelStaticLoot) {
    FIELDS(ident, isComplete, levelDifficult);
}
RECORD(LevelCustomStatisticField) {
    FIELDS(name, value);
}

COMPONENT(LevelBD, Component) {
    FIELDS(LevelSceneName, levelType, energy, requiredPlayerLevel, requiredCampaignLevels, isBossLevel, levelGoldDrop,
           levelLoot, levelCratesLoot, easyComplete, easyExpReward, easyGoldReward, easyDiamondsReward, easyItemsReward,
           mediumComplete, mediumExpReward, mediumGoldReward, mediumDiamondsReward, mediumItemsReward, hardComplete,
           hardExpReward, hardGoldReward, hardDiamondsReward, hardItemsReward, maxKilled, maxGoldCollected,
           customStatistics, levelStaticLoots);
}

bool LevelBD::IsComplete(Difficult difficulty) const {
    return (difficulty == Difficult::Easy && easyComplete) || (difficulty == Difficult::Medium && mediumComplete) ||
           (difficulty == Difficult::Hard && hardComplete);
}

LevelBD::Reward LevelBD::RewardFor(Difficult difficulty) const {
    // Relies on Epic and None being declared after Hard, so that the minimum turns both into Hard.
    const Difficult column = std::min(difficulty, Difficult::Hard);
    const bool isEasy = column == Difficult::Easy;
    const Reward first = isEasy ? Reward{easyExpReward, easyGoldReward, easyDiamondsReward, easyItemsReward}
                         : column == Difficult::Medium
                             ? Reward{mediumExpReward, mediumGoldReward, mediumDiamondsReward, mediumItemsReward}
                             : Reward{hardExpReward, hardGoldReward, hardDiamondsReward, hardItemsReward};
    // Tests the clamped column, not the argument: IsComplete is false for Epic, which would
    // otherwise pay the full Hard reward on each win.
    if (!IsComplete(column)) return first;
    // Boss levels pay a smaller share. A repeated Medium win worth 100 gold gives 100 / 7 = 14 on
    // a plain level and 100 / 15 = 6 on a boss level.
    const int repeatDivisor = isBossLevel ? (isEasy ? 12 : 15) : (isEasy ? 6 : 7);
    // Experience, diamonds and items stay at their empty defaults. The division rounds down, so a
    // reward smaller than the divisor pays nothing.
    return {.gold = first.gold / repeatDivisor};
}

LevelStaticLoot* LevelBD::FindStaticLoot(std::string_view ident) {
    return FindByIdent(levelStaticLoots, ident);
}

int LevelBD::GetCustomStatisticValue(std::string_view key) const {
    const auto found = std::ranges::find(customStatistics, key, &LevelCustomStatisticField::name);
    return found == customStatistics.end() ? 0 : found->value;
}

// An unlisted name is ignored, so a statistic has to be declared in the level's list before it can
// be counted.
void LevelBD::SetCustomStatisticValue(std::string_view key, int value) {
    const auto found = std::ranges::find(customStatistics, key, &LevelCustomStatisticField::name);
    if (found != customStatistics.end()) found->value = value;
}

// Reads, adds and writes back through the two methods above. The sum stops at the limit of int
// instead of overflowing.
void LevelBD::AddCustomStatisticValue(std::string_view key, int value) {
    SetCustomStatisticValue(key, SaturatingAdd(GetCustomStatisticValue(key), value));
}

}  // namespace merinth
