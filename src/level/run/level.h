#pragma once

#include "engine/scene/component.h"
#include "state/catalogue/level_type.h"
#include "state/items/item_reward.h"

namespace merinth {

class GameItem;
class GameScene;

/// The start order inside a level. The rules of events and the levels' own scripts undo some of the hero's set-up.
namespace LevelStartRank {
inline constexpr int kLevel = -40, kInterface = -30, kCamera = -20, kHero = -10, kRules = 10;
}

/// One run of a level, from the scene's load to its result: the clock, the tally and the hero's in-level experience.
class Level : public Component, public Singleton<Level, WhenAbsent::Quiet> {
public:
    using LevelType = merinth::LevelType;

    /// Adds to the tally's items. A stackable item joins its earlier entry.
    void AddLevelLoot(Ref<GameItem> item, int count, int grade);
    /// Adds to the tally by the item's ident: gold, diamonds, or else an item.
    void Collect(Ref<GameItem> item, int count, int grade);
    void AddPlayerExp(int amount);
    void LevelUP();
    void GameLevelComplete();
    void AddLevelBonusMinute();
    /// Does nothing once the result has opened.
    void Unpause();

    std::string GetLevelName() const;
    /// Percent of the level's quests done.
    int GetLevelProgressCount() const;
    void SendAnalyticEventLevelFinish(const std::string& result) const;
    /// Sends a named event to the scripts and rules on the level's root. An empty name does nothing.
    void SendEvent(std::string_view name, std::string_view argument = {}) const;
    /// Empty when that sub-scene has none.
    Ref<Node> TerrainOf(int sceneIndex) const;

    /// The first, unless the scene names another.
    Ref<GameScene> currentScene;
    int characterLevel = 1;
    int exp = 0;
    int expToLevel = 5;
    int goldCollected = 0;
    int diamondsCollected = 0;
    std::vector<ItemReward> itemsCollected;
    LevelType levelType = LevelType::Campaign;
    std::string ruName, engName;
    /// The countdown in seconds; 0 for none.
    float timeOfLevel = 0;
    bool boostersEnable = true;
    bool canIncreaseRewardForADS = true;
    bool canIncreaseTimeForADS = false;
    bool enemiesDifficult = true;
    int addHealthToEnemy = 0, addPowerToEnemy = 0, addDefenceToEnemy = 0;
    Ref<Node> scenesContainer;
    Ref<Node> specialContainer;
    bool canTerrainShaderChangeForOptimization = true;
    /// The result has opened.
    bool LevelEnd = false;
    bool _levelPaused = true;
    /// What is left of the countdown, or the time since the start without one.
    float _levelTime = 0;
    float _levelTotalTime = 0;
    int _enemyKilled = 0;
    bool bonusMinuteShowed = false;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void CountDown();
    void ChooseTerrainShaders();
    Routine KeepUnfinishedRecord();
    bool IsAtLastCharacterLevel() const;
};

/// "Level 12" or "Puzzle 2", in the current language.
std::string CampaignLevelTitle(const std::string& name, bool isPuzzle);

}  // namespace merinth
