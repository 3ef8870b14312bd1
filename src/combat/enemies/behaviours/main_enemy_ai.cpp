/*
 * Runs a melee blow in two steps: Think starts the wind-up through PressMainAttack, and
 * MainAttackPROCESS later frees the enemy and resolves the blow in LandBlow.
 */
#include "combat/enemies/behaviours/main_enemy_ai.h"

#include "combat/countdown.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(MainEnemyAI, EnemyAI) {
    FIELDS(mainAttackMarker);
}

void MainEnemyAI::Think() {
    PressMainAttack(mainAttackDistance);
    CountDown(_mainCooldown);
}

void MainEnemyAI::PressMainAttack(float reach) {
    if (Chase(reach) && _mainCooldown <= 0) BeginMainAttack();
}

void MainEnemyAI::BeginMainAttack() {
    BeginBlow("MainAttack");
    ShowMarker(true);
}

void MainEnemyAI::MainAttackPROCESS() {
    enemy->isBusy = false;
    LandBlow();
}

void MainEnemyAI::LandBlow(float margin) {
    ShowMarker(false);
    PlayAttackSound();
    // Reach is measured again at the moment of impact: with a mainAttackDistance of 2 and the
    // default margin, the blow lands up to 2.3.
    if (DistanceToHero() <= mainAttackDistance + margin)
        player->Hit(enemy->GetAttackPower(), RollCrit(), /*allowDefence=*/true, /*allowEvasion=*/true);
}

void MainEnemyAI::AbandonAction() {
    ShowMarker(false);
}

void MainEnemyAI::ShowMarker(bool value) {
    if (mainAttackMarker) mainAttackMarker->SetActive(value);
}

}  // namespace merinth
