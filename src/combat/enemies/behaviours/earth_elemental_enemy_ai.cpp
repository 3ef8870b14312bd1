/*
 * Switches a fighter between its common blow and a timed shelter. ChooseAction picks, Think either
 * presses the blow or starts the Shelter routine, and that routine raises the shield, waits and
 * lowers it. Both ways go through SetShield, which keeps the added and removed defence in balance.
 */
#include "combat/countdown.h"
#include "combat/damage.h"
#include "combat/enemies/behaviours/main_enemy_ai.h"
#include "engine/animation/animator.h"
#include "engine/scene/declare.h"

namespace merinth {

/// A fighter that shelters behind a shield when it is badly hurt.
class EarthElementalEnemyAI : public MainEnemyAI {
public:
    void OnStart() override { ChooseAction(); }
    void Think() override;
    void MainAttackPROCESS() override;

    float superShield_cooldown = 10;
    Ref<Node> superShieldFx;
    bool _superShieldActive = false;

private:
    // The order must match the list given to DrawAction.
    enum Action { kBlow, kShield };

    void AbandonAction() override;

    void ChooseAction();
    Routine Shelter();
    void SetShield(bool isUp);

    int _currAction = kBlow;
    float _timerForCalculateNewAction = kChoiceInterval;
    float _superShield_runtimeCooldown = 0;

    static constexpr float kChoiceInterval = 6;
};

COMPONENT(EarthElementalEnemyAI, MainEnemyAI) {
    FIELDS(superShield_cooldown, superShieldFx, _superShieldActive);
}

constexpr float kShieldHealthPercent = 40;
constexpr float kShieldDefence = 35;
constexpr float kShieldTime = 5.5f;

void EarthElementalEnemyAI::ChooseAction() {
    // With a maxHp of 200 the limit is 80, and exactly 80 already counts.
    const bool isBadlyHurt = enemy->hp <= PercentOf(kShieldHealthPercent, enemy->maxHp);
    _currAction = DrawAction({true, enemy->initialized && isBadlyHurt && _superShield_runtimeCooldown <= 0});
}

void EarthElementalEnemyAI::Think() {
    // After a stun the shield may still be up, and it fights behind it.
    if (_currAction == kShield && !_superShieldActive)
        Run(Shelter());
    else
        PressMainAttack(mainAttackDistance - kCloseIn);

    if (ComesRound(_timerForCalculateNewAction, kChoiceInterval)) ChooseAction();
    CountDown(_mainCooldown);
    CountDown(_superShield_runtimeCooldown);
}

void EarthElementalEnemyAI::MainAttackPROCESS() {
    MainEnemyAI::MainAttackPROCESS();
    ChooseAction();
}

Routine EarthElementalEnemyAI::Shelter() {
    enemy->StopMovement();
    _superShield_runtimeCooldown = superShield_cooldown;
    // Raised before the wait, so that _superShieldActive keeps Think from starting a second
    // shelter meanwhile.
    SetShield(true);
    Perform("SuperShield_Start");
    co_await Wait(kShieldTime);
    SetShield(false);
    enemy->animator->SetTrigger("SuperShield_End");
    // Without a new draw kShield would stay current with the shield down, and Think would start
    // another shelter whatever the cooldown says.
    ChooseAction();
}

void EarthElementalEnemyAI::SetShield(bool isUp) {
    // The exchange stores the new state and returns the old one. Without this test, lowering a
    // shield that is already down would take off another 35 defence.
    if (std::exchange(_superShieldActive, isUp) == isUp) return;
    enemy->defence += isUp ? kShieldDefence : -kShieldDefence;
    superShieldFx->SetActive(isUp);
}

void EarthElementalEnemyAI::AbandonAction() {
    MainEnemyAI::AbandonAction();
    // Covers a shelter that has not reached its own lowering, and does nothing if the shield is
    // down.
    SetShield(false);
    _currAction = kBlow;
}

}  // namespace merinth
