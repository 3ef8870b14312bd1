#pragma once

#include "state/items/game_item.h"

namespace merinth {

struct ItemReward {
    Ref<GameItem> item;
    int rewardCount = 0;
    int rewardGrade = 0;
};

/// A possible reward. Both ranges include their ends.
struct AvailableItem {
    /// Opens a pack, then draws the count, then the grade.
    ItemReward Roll() const;

    Ref<GameItem> item;
    int minCount = 1, maxCount = 1;
    int minGrade = 0, maxGrade = 0;
};

/// One line of the hub's reward pop-up: the item, its grade (0: no frame) and its count (0: no text).
struct TripleList {
    Ref<GameItem> value1;
    int value2 = 0;
    int value3 = 0;
};

/// A pack gives one of its items, drawn evenly; any other item gives itself.
GameItem& ResolvePack(GameItem& item);

/// Pays by the item's ident: gold, diamonds, energy, or else into the bag, where a pack is opened first. A grade of -1
/// keeps the item's own. Returns what was paid, for the reward pop-up. The caller saves.
TripleList PayReward(GameItem& item, int count, int grade);
inline TripleList PayReward(const ItemReward& reward) {
    return PayReward(*reward.item, reward.rewardCount, reward.rewardGrade);
}

}  // namespace merinth
