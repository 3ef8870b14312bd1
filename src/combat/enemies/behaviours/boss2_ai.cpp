/*
 * Adds an entrance and a recurring trap event to the common fighter. StartSpawn raises
 * spawnProcess, which holds Think back until EndSpawn clears it, so the trap timer stands still
 * during the entrance.
 */
#include "combat/enemies/behaviours/boss2_ai.h"

#include "combat/countdown.h"
#include "engine/animation/animator.h"
#include "engine/scene/declare.h"
#include "level/interface/game_camera.h"
#include "level/run/level.h"

namespace merinth {

COMPONENT(Boss2AI, MainEnemyAI) {
    FIELDS(timeToStartTrap, attackFX, spawnFX, spawnProcess);
    OPERATIONS(StartSpawn, EndSpawn);
}

constexpr float kFightingDefence = 30;

void Boss2AI::StartSpawn() {
    spawnProcess = true;
    spawnFX->Show();
    GetNode().Show();
    enemy->animator->SetTrigger("Spawn");
}

void Boss2AI::EndSpawn() {
    spawnFX->Hide();
    spawnProcess = false;
    enemy->isBusy = false;
    // Set and not added to, so that repeated entrances do not pile up defence.
    enemy->defence = kFightingDefence;
}

void Boss2AI::Think() {
    if (spawnProcess) return;
    MainEnemyAI::Think();
    if (ComesRound(timeToStartTrap, kTrapInterval)) Level::Instance()->SendEvent("StartTrap");
}

void Boss2AI::MainAttackPROCESS() {
    LandBlow(/*margin=*/0);
    GameCamera::Instance()->ShakeCamera();
    Instantiate(*attackFX, attackFX->Position()).Show();
}

}  // namespace merinth
