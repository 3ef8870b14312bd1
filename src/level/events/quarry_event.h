#pragma once

#include "engine/audio/sound.h"
#include "level/events/game_level_event.h"

namespace merinth {

class QuarryEventBulding;

/// A timed level in which the souls of endless enemies drive a wood mine and an ore mine.
class QuarryEvent : public GameLevelEvent {
public:
    void OnAnyEnemyDeath(Vec3 position);
    void OnPickupEnemySoul();
    /// Gives back the time spent reading.
    void HideTutorialPanel();
    void AddEnemySoul(int count);
    void RemoveEnemySoul(int count);
    /// Seconds, with the village's upgrades.
    static float GetTimeOfLevel();
    /// The interface's counter of what this mine makes.
    Node& CounterOf(const QuarryEventBulding& mine) const;
    /// The counter of "resourceWood" or "resourceOre"; none for any other item.
    Ref<Node> CounterOf(std::string_view resource) const;

    void CompleteEvent() override { RecordHarvest(); }
    void LoseEvent() override { RecordHarvest(); }

    int soulCount = 0;
    Ref<Node> enemySoulFab, fxPickupSoul;
    Ref<QuarryEventBulding> mineWood, mineOre;
    /// Each has a "_count" and an Animation; the last two also "Icon/completeIndicator".
    Ref<Node> textSoulCount, textWoodCount, textOreCount;
    Ref<Node> tutorialPanel;
    Sound mineCompleteSound;

private:
    void OnCreate() override;
    void Start() override;

    void ShowTutorialOnce();
    void MatchEnemiesToHero();
    void ShowSouls();
    void RecordHarvest();
};

}  // namespace merinth
