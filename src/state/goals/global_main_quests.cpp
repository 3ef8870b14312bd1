/*
 * Counts the player's actions toward the current quest and moves the chain along. The static
 * progress functions go through Advance, which adds to the current quest if its kind and target
 * fit and otherwise drops the event, so actions that suit a later quest aren't stored. Reaching
 * the target doesn't switch quests; that takes a call to CompleteCurrentQuest, which raises the
 * index, may fill in the next quest and then reports to analytics.
 */
#include "state/goals/global_main_quests.h"

#include "engine/scene/declare.h"
#include "state/catalogue/level_type.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {
namespace {

using Kind = GlobalMainQuest::QuestType;

// Compared with currActiveQuest after it is raised, when it equals the number of quests completed:
// 5 is sent once the fifth is done.
constexpr int kReportedQuests[] = {2, 5, 10, 15, 20, 30, 40, 50, 75, 100, 125, 150};

// An empty counts accepts every quest of the kind. Progress isn't capped, so it can end above the
// target.
void Advance(Kind kind, float amount = 1, const std::function<bool(const GlobalMainQuest&)>& counts = {}) {
    GlobalMainQuest* quest = GlobalMainQuests::Instance()->GetCurrentQuest();
    if (quest && quest->questType == kind && (!counts || counts(*quest))) quest->currProgress += amount;
}

// Only the quest's side can be a wildcard; "any" as the given value fits just a quest that wants
// "any".
bool Matches(std::string_view wanted, std::string_view given) {
    return wanted == "any" || wanted == given;
}

}  // namespace

COMPONENT(GlobalMainQuests, Component) {
    FIELDS(currActiveQuest, questsList, iconKillEnemy, iconBreakCrates, iconCompleteGameLevel, iconCompleteEvent,
           iconCompleteVillageBuilding, iconSpendTimeInGame, iconItemActionMerge, iconItemActionDissolve,
           iconItemActionCraft, iconBuyOnMarket, iconGetTimeSpentReward, iconGetDailyQuestReward, iconSpendGold);
    OPERATIONS(CompleteCurrentQuest);
}

// The pointer leads into questsList, so it must not be kept across a change to that list.
GlobalMainQuest* GlobalMainQuests::GetCurrentQuest() {
    return Available() ? &questsList.at(currActiveQuest) : nullptr;
}

void GlobalMainQuests::CompleteCurrentQuest() {
    if (!Available()) return;
    ++currActiveQuest;
    // A goal reached earlier may never be reported again, so the quest is filled at once. It still
    // stays current until the next call, which leaves room to pay its reward.
    if (GlobalMainQuest* next = GetCurrentQuest(); next && next->IsAlreadyMet())
        next->currProgress = next->targetProgress;

    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    if (std::ranges::count(kReportedQuests, currActiveQuest)) analytics.SendGlobalMainQuestsProgress(currActiveQuest);
    // With 15 quests the last call raises the index from 14 to 15 and sends both reports.
    if (!Available()) analytics.SendGlobalMainQuestsComplete(currActiveQuest);
    analytics.LogUserCustomAttribute("Global Quests Complete", currActiveQuest,
                                     CollectAnalytics::AttributeType::Number);
}

void GlobalMainQuests::AddQuestProgress_KillEnemy(std::string_view enemyIdent) {
    Advance(Kind::KillEnemy, 1, [&](const auto& quest) { return quest.targetEnemy == enemyIdent; });
}

void GlobalMainQuests::AddQuestProgress_CompleteGameLevel(std::string_view lvlName, Difficult difficult) {
    Advance(Kind::CompleteGameLevel, 1, [&](const auto& quest) {
        return quest.targetGameLevel == lvlName && quest.targetGameLevelDifficult == difficult;
    });
}

void GlobalMainQuests::AddQuestProgress_CompleteEvent(std::string_view eventName) {
    Advance(Kind::CompleteEvent, 1, [&](const auto& quest) { return Matches(quest.targetEventIdent, eventName); });
}

void GlobalMainQuests::AddQuestProgress_CompleteVillageBuilding(std::string_view buildingIdent, int lvl) {
    Advance(Kind::CompleteVillageBuilding, 1, [&](const auto& quest) {
        // The level must match exactly; one built earlier is covered by IsAlreadyMet.
        return quest.targetVillageBuildingIdent == buildingIdent && quest.targetVillageBuildingLevel == lvl;
    });
}

void GlobalMainQuests::AddQuestProgress_DefeatArenaEnemy(int arenaEnemyIndex) {
    Advance(Kind::DefeatArenaEnemy, 1, [&](const auto& quest) { return quest.targetArenaEnemy == arenaEnemyIndex; });
}

void GlobalMainQuests::AddQuestProgress_BuyItemOnMarket(std::string_view marketCategory) {
    Advance(Kind::BuyItemOnMarket, 1,
            [&](const auto& quest) { return Matches(quest.targetMarketCategory, marketCategory); });
}

// Other strings change nothing.
void GlobalMainQuests::AddQuestProgress_ItemAction(std::string_view actionType) {
    if (actionType == "merge") Advance(Kind::ItemMerge);
    if (actionType == "dissolve") Advance(Kind::ItemDissolve);
    if (actionType == "craft") Advance(Kind::ItemCraft);
}

void GlobalMainQuests::AddQuestProgress_BreakCrates() {
    Advance(Kind::BreakCrates);
}
void GlobalMainQuests::AddQuestProgress_SpendTimeInGame(float value) {
    Advance(Kind::SpendTimeInGame, value);
}
void GlobalMainQuests::AddQuestProgress_GetTimeSpentReward() {
    Advance(Kind::GetTimeSpentReward);
}
void GlobalMainQuests::AddQuestProgress_GetDailyQuestReward() {
    Advance(Kind::GetDailyQuestReward);
}
void GlobalMainQuests::AddQuestProgress_SpendGold(int value) {
    Advance(Kind::SpendGold, value);
}

}  // namespace merinth
