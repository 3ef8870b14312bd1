/*
 * Passes the events of animation clips on to the enemy's behaviour or to the hero, whichever
 * reference is set. The enemy is looked up among the parents on creation, while the hero is
 * assigned from outside, so the handlers test a reference before they use it.
 */
#include "combat/attacks/model_animation.h"

#include "combat/attacks/footsteps.h"
#include "combat/enemies/enemy_ai.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(ModelAnimation, Component) {
    FIELDS(footstepsSource, enemyArrowsObjContainer, enemyArrowsObjOffset, extraEvent);
    OPERATIONS(MainAttack, SecondAttack, ThirdAttack, EndAttack, ShowAimPath, EndBusy, PlayFootstepsSound, ExtraEvent);
}

void ModelAnimation::OnCreate() {
    enemy = GetNode().GetInParents<Enemy>();
}

void ModelAnimation::MainAttack() {
    if (enemy) enemy->ai->MainAttackPROCESS();
    if (player) player->MainAttackHIT();
}

void ModelAnimation::SecondAttack() {
    if (enemy) enemy->ai->SecondAttackPROCESS();
}

void ModelAnimation::ThirdAttack() {
    if (enemy) enemy->ai->ThirdAttackPROCESS();
}

void ModelAnimation::EndAttack() {
    // Does nothing for a hero, since SecondAttack looks only at the enemy.
    SecondAttack();
    if (player) player->EndAttack();
}

void ModelAnimation::ShowAimPath() {
    if (enemy) enemy->ai->ShowAimPath();
}

void ModelAnimation::EndBusy() {
    if (enemy) enemy->ai->EndBusy();
}

void ModelAnimation::PlayFootstepsSound() {
    // Tests the source and not the owner, so a model without enemy or hero can still sound its
    // steps.
    if (footstepsSource) footstepsSource->PlayFootstepSound();
}

void ModelAnimation::ExtraEvent() {
    if (enemy || player) extraEvent.Invoke();
}

}  // namespace merinth
