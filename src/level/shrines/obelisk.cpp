/*
 * Opens the obelisk window at the hero's first entry and later plays the shrine's effect. The
 * window receives this shrine, keeps it while open and calls PlayUseEffect as it closes.
 */
#include "level/shrines/obelisk.h"

#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "level/interface/ui.h"
#include "level/shrines/obelisk_window.h"

namespace merinth {

ENUM(Obelisk::Type, Attack, Defense, RecoverHealth, RecoverAstralShield);

COMPONENT(Obelisk, HeroZone) {
    FIELDS(type, _used);
}

void Obelisk::OnHeroEnter() {
    // The exchange sets the flag and returns its old value, so a second entry finds true. The
    // shrine counts as used once the window opens, whatever is chosen there.
    if (!std::exchange(_used, true)) UI::Instance()->obeliskWindow->Require<ObeliskWindow>().ShowWindow(this);
}

void Obelisk::PlayUseEffect() {
    if (type == Type::RecoverAstralShield) SetActive("FX", false);
    if (type != Type::Attack) return;
    Require<Animation>().Play("ObeliskUse");
    SetActive("UseFX", true);
    Node& aura = At("UseFX_ForPlayer");
    aura.SetParent(Player::Instance()->GetNode());
    // Reset after the change of parent, since the position is relative to it: the aura sits on the
    // hero and moves along.
    aura.localPosition = {};
    aura.localRotation = kNoRotation;
    aura.Show();
}

}  // namespace merinth
