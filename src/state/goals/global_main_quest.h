#pragma once

#include "engine/ui/sprite.h"
#include "state/catalogue/level_type.h"
#include "state/items/item_reward.h"

namespace merinth {

/// One link of the main quest chain.
struct GlobalMainQuest {
    enum class QuestType {
        KillEnemy,
        BreakCrates,
        CompleteGameLevel,
        CompleteEvent,
        CompleteVillageBuilding,
        DefeatArenaEnemy,
        SpendTimeInGame,
        ItemMerge,
        ItemDissolve,
        ItemCraft,
        BuyItemOnMarket,
        GetTimeSpentReward,
        GetDailyQuestReward,
        SpendGold,
        Custom
    };

    bool QuestIsComplete() const { return currProgress >= targetProgress; }
    /// Whether the player had reached its goal before it came up. Only levels, buildings and opponents can be.
    bool IsAlreadyMet() const;
    std::string GetQuestName() const;
    std::string GetQuestDescr() const;
    Sprite GetQuestIcon() const;
    std::string GetQuestProgressText(bool withTargetProgress) const;

    std::string ident;
    QuestType questType = QuestType::KillEnemy;
    /// Without one, that of its kind is shown.
    Sprite icon;
    float currProgress = 0;
    float targetProgress = 1;
    std::vector<ItemReward> rewards;
    /// The ident of a kind of enemy, which is also the name of its plain template.
    std::string targetEnemy;
    /// The level node's name.
    std::string targetGameLevel;
    Difficult targetGameLevelDifficult = Difficult::Easy;
    std::string targetEventIdent = "any";
    std::string targetVillageBuildingIdent;
    int targetVillageBuildingLevel = 0;
    int targetArenaEnemy = 0;
    std::string targetMarketCategory = "any";
};

}  // namespace merinth
