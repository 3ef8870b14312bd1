#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/sprite.h"

namespace merinth {

class GameItem;
class PassiveSkill;

/// One sector of a prize wheel, in a level or in the hub.
struct LevelRouletteReward {
    enum class Type { Gold, Diamonds, Item, LevelUp, Skill, Energy };

    std::string GetRewardName() const;
    /// In a level the prize joins the tally. In the hub, currencies go to the bag and items are the caller's to give.
    void GiveRewardToPlayer() const;

    Type type = Type::Gold;
    Sprite rewardIcon;
    int count = 1;
    Ref<GameItem> gameItem;
    int itemGrade = 0;
    Ref<PassiveSkill> passiveSkill;
};

}  // namespace merinth
