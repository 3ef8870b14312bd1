/*
 * Gathers a lever's targets at the start, offers a button while the hero is near, and sets the
 * targets off at each pull.
 */
#include "level/puzzles/lever.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/declare.h"
#include "level/hazards/shoot_turret.h"
#include "level/interface/ui.h"
#include "state/upper_floors.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(Lever, HeroZone) {
    FIELDS(targetDoorIdent, pushed);
    OPERATIONS(Interact);
}

void Lever::Start() {
    if (!IsEditorOpen()) targets.Collect(GetNode(), targetDoorIdent);
}

void Lever::OnHeroEnter() {
    constexpr int kPullText = 210;
    UI::Instance()->ShowButtonAction(GetNode(), VELMLocalizator::GetUpperText(kPullText));
}

void Lever::OnHeroExit() {
    UI::Instance()->buttonAction->Hide();
}

void Lever::Interact() {
    targets.SwitchDoors();
    targets.FirePedestals();
    // Turrets shoot once here and their `work` flag stays as it was, unlike with plates, which
    // switch it. Sword turrets are collected but not touched.
    for (const auto& turret : targets.turrets) turret->Shoot();
    // The clip depends on the position before the pull, so `pushed` is flipped afterwards.
    Require<Animation>().Play(pushed ? "Back" : "Push");
    Require<AudioSource>().Play();
    pushed = !pushed;
}

}  // namespace merinth
