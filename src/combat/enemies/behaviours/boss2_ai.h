#pragma once

#include "combat/enemies/behaviours/main_enemy_ai.h"

namespace merinth {

/// The vanishing boss: a heavy fighter that sends the named event "StartTrap" to its level every few seconds. The
/// level's script then hides it, and brings it back with StartSpawn.
class Boss2AI : public MainEnemyAI {
public:
    void Think() override;
    void MainAttackPROCESS() override;

    void StartSpawn();
    /// The last event of the entrance clip.
    void EndSpawn();

    float timeToStartTrap = kTrapInterval;
    Ref<Node> attackFX, spawnFX;
    bool spawnProcess = false;

private:
    static constexpr float kTrapInterval = 7;
};

}  // namespace merinth
