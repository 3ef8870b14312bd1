#pragma once

#include "state/catalogue/level_type.h"
#include "state/catalogue/loot.h"
#include "state/items/item_reward.h"

namespace merinth {

/// A chest or pickup that gives its reward once.
struct LevelStaticLoot {
    std::string ident;
    bool isComplete = false;
    Difficult levelDifficult = Difficult::None;
};

struct LevelCustomStatisticField {
    std::string name;
    int value = 0;
};

/// One level in the catalogue: its scene, cost and rewards, and the player's progress on it.
class LevelBD : public Component {
public:
    struct Reward {
        int exp = 0, gold = 0, diamonds = 0;
        std::vector<ItemReward> items;
    };

    /// False for Epic and None.
    bool IsComplete(Difficult difficulty) const;
    /// What a win pays now: a repeat gives only a share of the gold. Epic and None read the Hard columns.
    Reward RewardFor(Difficult difficulty) const;

    /// Null when the level has no such spot.
    LevelStaticLoot* FindStaticLoot(std::string_view ident);

    /// A name that the level does not list reads as 0 and is not stored.
    int GetCustomStatisticValue(std::string_view key) const;
    void SetCustomStatisticValue(std::string_view key, int value);
    void AddCustomStatisticValue(std::string_view key, int value);

    std::string LevelSceneName;
    LevelType levelType = LevelType::Campaign;
    int energy = 2;
    int requiredPlayerLevel = 0;
    int requiredCampaignLevels = 0;
    bool isBossLevel = false;
    /// About what an enemy or a crate drops.
    int levelGoldDrop = 10;
    Ref<Loot> levelLoot, levelCratesLoot;

    bool easyComplete = false, mediumComplete = false, hardComplete = false;
    int easyExpReward = 0, easyGoldReward = 0, easyDiamondsReward = 0;
    int mediumExpReward = 0, mediumGoldReward = 0, mediumDiamondsReward = 0;
    int hardExpReward = 0, hardGoldReward = 0, hardDiamondsReward = 0;
    std::vector<ItemReward> easyItemsReward, mediumItemsReward, hardItemsReward;

    int maxKilled = 0, maxGoldCollected = 0;
    std::vector<LevelCustomStatisticField> customStatistics;
    std::vector<LevelStaticLoot> levelStaticLoots;
};

}  // namespace merinth
