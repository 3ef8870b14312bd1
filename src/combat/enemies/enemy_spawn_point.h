#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Enemy;

/// Where waves come in, and where a farm level keeps one enemy alive. Its first child is a marker for the editor.
class EnemySpawnPoint : public Component {
public:
    /// Shows the effect; a copy of the template follows shortly and goes for the hero.
    void SpawnEnemy(Ref<Node> enemyTemplate);
    void SpawnFarmEnemy();

    bool isFarmLevel = false;
    float farmLevelSpawnTime = 15;
    Ref<Node> spawnFX;
    int spawnCount = 0;
    /// The farm enemy that it keeps alive.
    Ref<Enemy> enemy;
    bool enemyWithDrop = true;

private:
    void Start() override;
    void Update() override;

    Enemy& Place(const Node& enemyTemplate);
    void PlaceFarmEnemy();

    float _timer = 0;
};

}  // namespace merinth
