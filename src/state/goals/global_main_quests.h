#pragma once

#include "engine/scene/component.h"
#include "state/goals/global_main_quest.h"

namespace merinth {

/// The main quest chain. One quest is current, and only it hears the progress functions.
class GlobalMainQuests : public Component, public Singleton<GlobalMainQuests> {
public:
    bool Available() const { return currActiveQuest < std::ssize(questsList); }
    /// Null once the chain is finished.
    GlobalMainQuest* GetCurrentQuest();
    /// Moves on to the next; the caller has paid the rewards, and saves.
    void CompleteCurrentQuest();

    static void AddQuestProgress_KillEnemy(std::string_view enemyIdent);
    static void AddQuestProgress_BreakCrates();
    static void AddQuestProgress_CompleteGameLevel(std::string_view lvlName, Difficult difficult);
    static void AddQuestProgress_CompleteEvent(std::string_view eventName);
    static void AddQuestProgress_CompleteVillageBuilding(std::string_view buildingIdent, int lvl);
    static void AddQuestProgress_DefeatArenaEnemy(int arenaEnemyIndex);
    static void AddQuestProgress_SpendTimeInGame(float value);
    /// "merge", "dissolve" or "craft".
    static void AddQuestProgress_ItemAction(std::string_view actionType);
    static void AddQuestProgress_BuyItemOnMarket(std::string_view marketCategory);
    static void AddQuestProgress_GetTimeSpentReward();
    static void AddQuestProgress_GetDailyQuestReward();
    static void AddQuestProgress_SpendGold(int value);

    int currActiveQuest = 0;
    std::vector<GlobalMainQuest> questsList;
    Sprite iconKillEnemy, iconBreakCrates, iconCompleteGameLevel, iconCompleteEvent, iconCompleteVillageBuilding;
    Sprite iconSpendTimeInGame, iconItemActionMerge, iconItemActionDissolve, iconItemActionCraft, iconBuyOnMarket;
    Sprite iconGetTimeSpentReward, iconGetDailyQuestReward, iconSpendGold;
};

}  // namespace merinth
