#pragma once

#include <vector>

#include "level/events/game_level_event.h"

namespace merinth {

struct GoldMineSpawnPoint {
    Ref<Node> spawnPoint;
    /// Empty while the point is free.
    Ref<Node> runtimeVeinObject;
};

/// A race against the clock in which every hit on a vein pays. A vein that is mined out grows anew elsewhere.
class GoldMineEvent : public GameLevelEvent, public Singleton<GoldMineEvent> {
public:
    /// At one of the free points, if there is any.
    void GenerateVein();

    /// The gold of one hit, for each step of the event.
    std::vector<int> goldCount;
    std::vector<GoldMineSpawnPoint> minesSpawnPoints;
    Ref<Node> fabVeinGold, fabVeinGem;
    bool canGenerateGemVein = false;
    /// Percent.
    float doubleHitChance = 0;

private:
    void Start() override;

    void Begin();
    void ApplyVillageUpgrades();
};

}  // namespace merinth
