#pragma once

#include "engine/scene/component.h"
#include "toolkit/localisation/localizator_text_list.h"

namespace merinth {

class GameItem;

/// The hub's record of a special event.
class BdLevelEvent : public Component {
public:
    virtual bool Available() const { return true; }
    virtual bool CanStart() const { return true; }
    virtual bool EventFullComplete() const { return false; }
};

/// A contract: it can be drawn while it is not open.
class BdCemeteryEvent : public BdLevelEvent {
public:
    bool Available() const override;
};

struct GladiatorReward {
    Ref<GameItem> item;
    int count = 1;
    int grade = 0;
};

/// One opponent of the arena.
class GladiatorEnemy : public Component {
public:
    std::string GetName() const { return enemyName.GetLocalizationText(); }

    Ref<Node> enemyObject;
    float enemyScale = 1;
    VELMLocalizatorTextList enemyName;
    float hp = 0;
    int power = 0, defence = 0;
    /// May be empty.
    Ref<Node> minionObject;
    float minionHp = 0;
    int minionPower = 0, minionDefence = 0;
    std::vector<GladiatorReward> rewards;
};

/// The arena. Its node's children are the opponents, in order.
class BdGladiatorEvent : public BdLevelEvent {
public:
    bool Available() const override;
    bool CanStart() const override;
    bool EventFullComplete() const override;
    std::string GetLeftRestoreTokenTimeText() const;
    /// An index beyond the last gives the last.
    GladiatorEnemy& Opponent(int index) const;

    /// How many opponents each level of the arena building opens.
    int arenaLevel1_EnemiesMax = 6, arenaLevel2_EnemiesMax = 12;
};

}  // namespace merinth
