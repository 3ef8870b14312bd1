#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merinth {

struct FarmLevelEnemy {
    Ref<Node> go;
    float hp = 0, power = 0, defence = 0;
};

struct FarmLevelStep {
    std::vector<FarmLevelEnemy> enemies;
};

/// Makes its level's spawn points respawn, and hands them their enemies in turn.
class FarmLevel : public Component, public Singleton<FarmLevel, WhenAbsent::LogWarning> {
public:
    const FarmLevelEnemy& GetEnemyForSpawn();

    /// One for each step of the event.
    std::vector<FarmLevelStep> farmLevelEnemies;
    Event<Vec3> overwriteDeathEventForEnemies;
    std::vector<FarmLevelEnemy> enemies;
    int enemyIndex = 0;

private:
    void Start() override;
};

}  // namespace merinth
