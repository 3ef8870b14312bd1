/*
 * Picks the enemy list for the event's current step and deals it out in a repeating cycle.
 */
#include "level/events/farm_level.h"

#include "engine/scene/declare.h"
#include "state/player/provider.h"

namespace merinth {

RECORD(FarmLevelEnemy) {
    FIELDS(go, hp, power, defence);
}

RECORD(FarmLevelStep) {
    FIELDS(enemies);
}

COMPONENT(FarmLevel, Component) {
    FIELDS(farmLevelEnemies, overwriteDeathEventForEnemies, enemyIndex);
}

void FarmLevel::Start() {
    // A campaign level has one step, whatever event was played last.
    const size_t step = std::min<size_t>(Provider::Instance()->eventLevelIndex, farmLevelEnemies.size() - 1);
    // A copy, so changes to enemies leave the configured steps as they were.
    enemies = farmLevelEnemies.at(step).enemies;
}

const FarmLevelEnemy& FarmLevel::GetEnemyForSpawn() {
    const FarmLevelEnemy& next = enemies.at(enemyIndex);
    // Three enemies come as 0, 1, 2, 0.
    enemyIndex = (enemyIndex + 1) % std::ssize(enemies);
    return next;
}

}  // namespace merinth
