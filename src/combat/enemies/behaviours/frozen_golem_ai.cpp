/*
 * Fights with a plain blow and, by chance, a spin that hurts the hero at fixed intervals. Think
 * picks the move, BeginSecondAttack starts the wind-up, and SecondAttackPROCESS starts the Swirl
 * routine. Swirl only opens and closes the spin through _swirlProcess, while Update deals the
 * hits, since Think does not run while the enemy is busy.
 */
#include "combat/countdown.h"
#include "combat/enemies/behaviours/two_attack_enemy_ai.h"
#include "combat/sides.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/declare.h"

namespace merinth {

/// A fighter that now and then spins on the spot, hurting the hero nearby again and again.
class FrozenGolemAI : public TwoAttackEnemyAI {
public:
    void Think() override;
    void MainAttackPROCESS() override;
    void BeginSecondAttack() override;
    void SecondAttackPROCESS() override { Restart(swirl, Swirl()); }

    float swirlPower = 0;
    float swirlLoopTime = 2;
    float swirlCooldown = 5;
    /// How near it comes before it spins, and how far the spin hurts.
    float swirlDistance = 0, swirlDamageDistance = 0;
    Ref<Node> swirlFX;
    /// Marks the spin's reach on the ground, from the wind-up on.
    Ref<Node> swirlMarker;
    bool _swirlProcess = false;

private:
    void Update() override;
    void AbandonAction() override;

    Routine Swirl();

    float _swirlCooldown = 0;
    float _swirlAttackTimer = 0;
    RoutineHandle swirl;
};

COMPONENT(FrozenGolemAI, MainEnemyAI) {
    FIELDS(swirlPower, swirlLoopTime, swirlCooldown, swirlDistance, swirlDamageDistance, swirlFX, swirlMarker,
           _swirlProcess);
}

constexpr float kSwirlChance = 40;
constexpr float kSwirlHitInterval = 0.5f;

void FrozenGolemAI::Think() {
    if (!WantsSecondAttack(_swirlCooldown <= 0, kSwirlChance))
        PressMainAttack(mainAttackDistance);
    else if (Chase(swirlDistance) && _swirlCooldown <= 0)
        BeginSecondAttack();
    // The cooldowns count only here, so they stand still while the enemy is busy, stunned or
    // without a living target.
    CountDown(_mainCooldown);
    CountDown(_swirlCooldown);
}

void FrozenGolemAI::MainAttackPROCESS() {
    EndBusy();
    LandBlow();
}

void FrozenGolemAI::BeginSecondAttack() {
    _swirlCooldown = swirlCooldown;
    swirlMarker->Show();
    Perform("SecondAttack");
}

Routine FrozenGolemAI::Swirl() {
    // Starting from a full interval delays the first hit by 0.5 seconds; with a swirlLoopTime of
    // 2, the spin has room for about four.
    _swirlAttackTimer = kSwirlHitInterval;
    _swirlProcess = true;
    swirlFX->Show();
    co_await Wait(swirlLoopTime);
    enemy->animator->SetTrigger("EndSecondAttack");
    // The same cleanup serves a spin that ends by itself and one broken off; clearing
    // _swirlProcess is what stops the hits in Update.
    AbandonAction();
    EndBusy();
}

void FrozenGolemAI::Update() {
    if (!_swirlProcess || !ComesRound(_swirlAttackTimer, kSwirlHitInterval)) return;
    if (!OverlapSphere(Position(), swirlDamageDistance, kHeroMask).empty())
        player->Hit(swirlPower, RollCrit(), /*allowDefence=*/true, /*allowEvasion=*/true);
}

void FrozenGolemAI::AbandonAction() {
    TwoAttackEnemyAI::AbandonAction();
    _swirlProcess = false;
    swirlFX->Hide();
    swirlMarker->Hide();
}

}  // namespace merinth
