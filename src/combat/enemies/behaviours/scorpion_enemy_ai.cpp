/*
 * Switches between a claw blow and a sting, with _currAction holding the move that Think pursues.
 * ChooseAction draws it at the start, after a resolved attack and at a fixed interval, so a move
 * that does not get into reach cannot bind the scorpion for good. The claws reuse the blow of
 * MainEnemyAI, while the sting does its own reach and evasion checks.
 */
#include "combat/countdown.h"
#include "combat/debuffs/runtime_buff.h"
#include "combat/enemies/behaviours/main_enemy_ai.h"
#include "engine/scene/declare.h"
#include "state/common.h"

namespace merinth {

/// Snaps with its claws, and now and then stings with acid.
class ScorpionEnemyAI : public MainEnemyAI {
public:
    void OnStart() override { ChooseAction(); }
    void Think() override;
    void MainAttackPROCESS() override;
    void BeginSecondAttack() override;
    void SecondAttackPROCESS() override;

    bool secondAttackEnable = false;
    float secondAttack_distance = 2.4f;
    float secondAttack_cooldown = 8;
    Ref<RuntimeBuff> secondAttack_debuff;

private:
    enum Action { kClaws, kSting };

    void ChooseAction();

    int _currAction = kClaws;
    float _timerForCalculateNewAction = 6;
    float _secondAttack_runtimeCooldown = 0;
};

COMPONENT(ScorpionEnemyAI, MainEnemyAI) {
    FIELDS(secondAttackEnable, secondAttack_distance, secondAttack_cooldown, secondAttack_debuff);
}

constexpr float kChoiceInterval = 5;
constexpr float kStingMargin = 0.2f;
constexpr float kAcidChance = 30;

void ScorpionEnemyAI::ChooseAction() {
    // The claws are offered unconditionally, so the draw is not left empty; the order of the flags
    // matches Action.
    _currAction = DrawAction({true, secondAttackEnable && _secondAttack_runtimeCooldown <= 0});
}

void ScorpionEnemyAI::Think() {
    if (_currAction == kClaws)
        PressMainAttack(mainAttackDistance - kCloseIn);
    else if (Chase(secondAttack_distance - kCloseIn) && _secondAttack_runtimeCooldown <= 0)
        BeginSecondAttack();

    if (ComesRound(_timerForCalculateNewAction, kChoiceInterval)) ChooseAction();
    CountDown(_mainCooldown);
    CountDown(_secondAttack_runtimeCooldown);
}

void ScorpionEnemyAI::MainAttackPROCESS() {
    MainEnemyAI::MainAttackPROCESS();
    ChooseAction();
}

void ScorpionEnemyAI::BeginSecondAttack() {
    FaceHero();
    // Spent at the wind-up, so a dodged sting costs it too; with the default of 8, the choice that
    // follows falls on the claws.
    _secondAttack_runtimeCooldown = secondAttack_cooldown;
    Perform("SecondAttack");
}

void ScorpionEnemyAI::SecondAttackPROCESS() {
    enemy->isBusy = false;
    PlayAttackSound();
    // The scorpion rolls the hero's evasion itself, so that a dodged sting leaves no acid.
    if (DistanceToHero() <= secondAttack_distance + kStingMargin && !Common::IsSuccesfullChance(player->GetEvasion())) {
        player->Hit(enemy->GetAttackPower(), /*isCrit=*/false, /*allowDefence=*/true, /*allowEvasion=*/false);
        // The sting itself may have killed the hero, so this is asked after the hit.
        if (!player->isDeath && Common::IsSuccesfullChance(kAcidChance)) player->ApplyDebuf(*secondAttack_debuff);
    }
    ChooseAction();
}

}  // namespace merinth
