/*
 * Runs the life of a debuff: Initialize starts the timer, shows an icon and applies the effect,
 * Update drains both, and RemoveDebuff cancels the effect before the node goes. Subclasses supply
 * the effect and its exact reverse.
 */
#include "combat/debuffs/runtime_buff.h"

#include "combat/countdown.h"
#include "combat/hero/player.h"
#include "engine/scene/declare.h"
#include "engine/ui/image.h"
#include "level/interface/ui.h"

namespace merinth {

COMPONENT(RuntimeBuff, Component) {
    FIELDS(ident, timer, icon, runtimeTimer);
    OPERATIONS(ResetTimer, RemoveDebuff);
}

void RuntimeBuff::Initialize(Node& target) {
    runtimeTarget = target;
    runtimeTimer = timer;
    if (target.Get<Player>()) {
        uiIndicator = UI::Instance()->ShowDebuffIcon(icon);
        cooldownImage = uiIndicator->At("cooldown").Require<Image>();
    }
    ApplyEffect();
}

void RuntimeBuff::Update() {
    // kEndless is -1, so without this test RunsOut would remove an endless debuff on its first
    // update.
    if (runtimeTimer == kEndless) return;
    if (RunsOut(runtimeTimer)) return RemoveDebuff();
    if (cooldownImage) cooldownImage->fillAmount = runtimeTimer / timer;
}

void RuntimeBuff::ResetTimer() {
    runtimeTimer = timer;
    if (cooldownImage) cooldownImage->fillAmount = 1;
}

void RuntimeBuff::RemoveDebuff() {
    CancelEffect();
    if (uiIndicator) uiIndicator->Destroy();
    GetNode().Destroy();
}

}  // namespace merinth
