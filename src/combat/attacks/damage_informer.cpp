/*
 * Fills in a damage number, marks it if the weapon was the wrong one, then starts its animation
 * and a varied hit sound. The text's node is shown before the animation plays.
 */
#include "combat/attacks/damage_informer.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/declare.h"
#include "engine/ui/text.h"

namespace merinth {

COMPONENT(DamageInformer, Component) {
    FIELDS(dmgText, percent, audioSource, mainHitClip);
    OPERATIONS(ShowNonRightWeapon);
}

void DamageInformer::ShowDamage(const std::string& text, bool isRightWeapon) {
    percent->SetActive(!isRightWeapon);
    dmgText->text = text;
    dmgText->GetNode().Show();
    Require<Animation>().Play("DamageInformer1");
    audioSource->PlayVaried({mainHitClip});
}

}  // namespace merinth
