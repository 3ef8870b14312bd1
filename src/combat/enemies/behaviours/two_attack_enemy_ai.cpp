/*
 * Keeps the choice between blow and special move in currAttackType, drawn by WantsSecondAttack
 * when empty and cleared by EndBusy or AbandonAction.
 */
#include "combat/enemies/behaviours/two_attack_enemy_ai.h"

#include "state/common.h"

namespace merinth {

void TwoAttackEnemyAI::EndBusy() {
    MainEnemyAI::EndBusy();
    currAttackType.reset();
}

void TwoAttackEnemyAI::AbandonAction() {
    MainEnemyAI::AbandonAction();
    currAttackType.reset();
}

bool TwoAttackEnemyAI::WantsSecondAttack(bool isReady, float chance) {
    // A fresh roll on each Think would soon turn a small chance into a near certainty.
    if (!currAttackType)
        currAttackType = isReady && Common::IsSuccesfullChance(chance) ? AttackType::Second : AttackType::Main;
    return currAttackType == AttackType::Second;
}

}  // namespace merinth
