/*
 * Brings enemies into the current scene, each a short delay after the spawn effect appears. Wave
 * enemies are sent at the hero at once, while farm enemies are placed one at a time: the timer
 * comes round, and a new one follows only if the last is gone. Outside the campaign each farm
 * enemy is stronger than the one before, by a count kept here.
 */
#include "combat/enemies/enemy_spawn_point.h"

#include "combat/countdown.h"
#include "combat/damage.h"
#include "engine/scene/declare.h"
#include "level/events/farm_level.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(EnemySpawnPoint, Component) {
    FIELDS(isFarmLevel, farmLevelSpawnTime, spawnFX, spawnCount, enemyWithDrop);
    OPERATIONS(SpawnEnemy, SpawnFarmEnemy);
}

constexpr float kSpawnDelay = 1.3f;
constexpr float kFirstFarmSpawn = 1;

void EnemySpawnPoint::Start() {
    if (IsEditorOpen()) return;
    GetNode().Child(0).Hide();
    if (!FarmLevel::Exists()) return;
    isFarmLevel = true;
    _timer = kFirstFarmSpawn;
}

void EnemySpawnPoint::Update() {
    if (isFarmLevel && !Level::Instance()->_levelPaused && ComesRound(_timer, farmLevelSpawnTime)) SpawnFarmEnemy();
}

void EnemySpawnPoint::SpawnEnemy(Ref<Node> enemyTemplate) {
    spawnFX->Show();
    After(kSpawnDelay,
          [this, enemyTemplate] { Place(*enemyTemplate).SetTarget(Player::Instance(), /*alsoForOther=*/false); });
}

void EnemySpawnPoint::SpawnFarmEnemy() {
    if (enemy) return;
    spawnFX->Show();
    After(kSpawnDelay, [this] {
        // Tested again because two calls within the delay both pass the first test, and the second
        // would place a second enemy.
        if (!enemy) PlaceFarmEnemy();
    });
}

Enemy& EnemySpawnPoint::Place(const Node& enemyTemplate) {
    Node& placed =
        Instantiate(enemyTemplate, Position(), GetNode().Rotation(), Level::Instance()->currentScene->enemiesParent);
    placed.Show();
    return placed.Require<Enemy>();
}

void EnemySpawnPoint::PlaceFarmEnemy() {
    FarmLevel& farm = *FarmLevel::Instance();
    const FarmLevelEnemy& entry = farm.GetEnemyForSpawn();
    enemy = Place(*entry.go);
    if (Level::Instance()->levelType == Level::LevelType::Campaign) {
        // Only the first farm enemy placed here can drop loot: the exchange hands over the flag
        // and leaves false for those that follow.
        enemy->canDropLoot = std::exchange(enemyWithDrop, false);
        return;
    }
    // Level and strength both use the count before it rises: with a count of 2, the enemy gets
    // level 3 and strength for 2.
    enemy->level = spawnCount + 1;
    enemy->hp = enemy->maxHp = FarmStrength(entry.hp, spawnCount);
    enemy->power = FarmStrength(entry.power, spawnCount);
    enemy->defence = entry.defence;
    enemy->onDeathEvent = farm.overwriteDeathEventForEnemies;
    ++spawnCount;
}

}  // namespace merinth
