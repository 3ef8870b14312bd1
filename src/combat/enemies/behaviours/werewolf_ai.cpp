/*
 * Fights with a claw blow and a slam that is dealt through a MagicAttackPoint. BeginSecondAttack
 * places the point with its own timer and power, and a delayed step changes from the rearing clip
 * to the slam; SecondAttackPROCESS then only ends the move.
 */
#include "combat/attacks/magic_attack_point.h"
#include "combat/countdown.h"
#include "combat/enemies/behaviours/two_attack_enemy_ai.h"
#include "engine/animation/animator.h"
#include "engine/scene/declare.h"
#include "level/run/level.h"

namespace merinth {

/// Claws, and now and then rears up and slams the ground around itself.
class WerewolfAI : public TwoAttackEnemyAI {
public:
    // Enemy::Initialize raises only the enemy's own power, so the slam's separate value takes the
    // run's addition here.
    void OnStart() override { secondPower += Level::Instance()->addPowerToEnemy; }
    void Think() override;
    void MainAttackPROCESS() override { LandBlow(); }
    void BeginSecondAttack() override;
    void SecondAttackPROCESS() override { EndBusy(); }
    void ExtraDeath() override { Withdraw(currPoint); }

    float secondPower = 0;
    float secondDistance = 3;
    float secondCooldown = 3;
    Ref<MagicAttackPoint> magicPoint;
    float pointTimer = 0;
    Ref<Node> castFX;

private:
    void AbandonAction() override;

    float _secondCooldown = 0;
    Ref<MagicAttackPoint> currPoint;
};

COMPONENT(WerewolfAI, MainEnemyAI) {
    FIELDS(secondPower, secondDistance, secondCooldown, magicPoint, pointTimer, castFX);
}

constexpr float kSlamChance = 30;
constexpr float kRearingTime = 1.3f;

void WerewolfAI::Think() {
    if (!WantsSecondAttack(_secondCooldown <= 0, kSlamChance))
        PressMainAttack(mainAttackDistance);
    else if (Chase(secondDistance) && _secondCooldown <= 0)
        BeginSecondAttack();
    CountDown(_mainCooldown);
    CountDown(_secondCooldown);
}

void WerewolfAI::BeginSecondAttack() {
    FaceHero();
    _secondCooldown = secondCooldown;
    Perform("SecondAttackPrepare");
    castFX->Show();
    // Kept for ExtraDeath, which withdraws the point when the werewolf dies.
    currPoint = MarkGround(*magicPoint, GetNode(), pointTimer, secondPower);
    After(kRearingTime, [this] {
        castFX->Hide();
        enemy->animator->SetTrigger("SecondAttack");
    });
}

void WerewolfAI::AbandonAction() {
    TwoAttackEnemyAI::AbandonAction();
    // The rearing may be broken off before the delayed step has hidden the effect.
    castFX->Hide();
}

}  // namespace merinth
