/*
 * Holds back all of the melee behaviour until the waking clip calls CompleteTransformAnimation,
 * and marks the loot spot as complete on death.
 */
#include "combat/enemies/behaviours/mimic_enemy_ai.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/declare.h"
#include "state/catalogue/level_bd.h"

namespace merinth {

COMPONENT(MimicEnemyAI, MainEnemyAI) {
    FIELDS(levelLootIdent, levelLootDifficulty, engageSound, completeTransform);
    OPERATIONS(CompleteTransformAnimation);
}

void MimicEnemyAI::Think() {
    if (completeTransform) MainEnemyAI::Think();
}

void MimicEnemyAI::CompleteTransformAnimation() {
    // An enemy that skipped Initialize, as happens with the editor open, stays asleep even if the
    // clip plays.
    if (!enemy->initialized) return;
    enemy->agent->SetEnabled(true);
    enemy->SetTarget(player, /*alsoForOther=*/false);
    completeTransform = true;
}

void MimicEnemyAI::ExtraDeath() {
    if (LevelStaticLoot* spot = Provider::Instance()->targetLevel->FindStaticLoot(levelLootIdent))
        spot->isComplete = true;
}

}  // namespace merinth
