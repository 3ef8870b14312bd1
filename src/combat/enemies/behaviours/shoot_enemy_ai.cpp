/*
 * Aims for a set time and then fires a projectile. PressShot sets aimMode, which sends later Think
 * calls to HoldAim until MainAttackPROCESS or AbandonAction clears it; HoldAim counts down to
 * BeginMainAttack, and the shot leaves in MainAttackPROCESS.
 */
#include "combat/enemies/behaviours/shoot_enemy_ai.h"

#include "combat/attacks/projectile.h"
#include "combat/countdown.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/ground_marker.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(ShootEnemyAI, EnemyAI) {
    FIELDS(delayAimMode, timeToAimCorrect, projectilePoint, projectileFab, aimPath, bombEffect, bombFX, aimMode);
}

constexpr Color kFollowingAim{1, 0.21f, 0.58f, 0.8f};
constexpr Color kFixedAim{1, 0.21f, 0.21f, 1};

void ShootEnemyAI::Think() {
    PressShot(mainAttackDistance);
    CountDown(_mainCooldown);
}

void ShootEnemyAI::PressShot(float reach) {
    if (aimMode) return HoldAim();
    if (!Chase(reach) || _mainCooldown > 0) return;
    aimMode = true;
    _delayTimer = delayAimMode;
    FaceHero();
    RaiseWeapon();
}

void ShootEnemyAI::RaiseWeapon() {
    enemy->animator->SetTrigger("Aim");
}

void ShootEnemyAI::ShowAimPath() {
    _aimCorrectTime = timeToAimCorrect;
    // With no time to follow the hero, the line takes its fixed colour at once.
    aimPath->color = _aimCorrectTime > 0 ? kFollowingAim : kFixedAim;
    aimPath->GetNode().Show();
}

void ShootEnemyAI::HoldAim() {
    // Two timers run side by side: the enemy turns with the hero only while _aimCorrectTime lasts,
    // and the shot waits for _delayTimer alone.
    if (_aimCorrectTime > 0) {
        FaceHero();
        if (RunsOut(_aimCorrectTime)) aimPath->color = kFixedAim;
    }
    if (RunsOut(_delayTimer)) BeginMainAttack();
}

void ShootEnemyAI::BeginShot(const std::string& trigger) {
    aimPath->GetNode().Hide();
    _mainCooldown = mainAttackCooldown;
    Perform(trigger);
}

void ShootEnemyAI::MainAttackPROCESS() {
    enemy->isBusy = false;
    aimMode = false;
    PlayAttackSound();
    Shoot(*projectileFab, *projectilePoint, bombEffect, bombFX);
}

void ShootEnemyAI::AbandonAction() {
    aimMode = false;
    _aimCorrectTime = 0;
    aimPath->GetNode().Hide();
}

}  // namespace merinth
