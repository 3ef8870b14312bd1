/*
 * Runs a plate that sets off its targets when the hero steps on and switches doors and turrets
 * back when he steps off. A stone laid down meanwhile keeps it pressed: `containStone` decides
 * whether entering and leaving work the plate or merely show and hide the stone's pickup button.
 * Once the stone is picked up, the next exit releases the plate.
 */
#include "level/puzzles/press_button.h"

#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/declare.h"
#include "engine/scene/xml_attributes.h"
#include "level/interface/ui.h"
#include "level/puzzles/puzzle_pickup_item.h"
#include "state/items/game_item.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(PressButton, PuzzleInteractObject) {
    FIELDS(stoneFab, fx, stoneItemIcon, containStone, audioSource, pressSound, putSound, EventAfterPress,
           haveStoneFromStart);
    OPERATIONS(Press, UnPress, UseItem, EventAfterImport);
}

void PressButton::OnHeroEnter() {
    constexpr int kPutDownText = 209;
    if (containStone) return containStone->OnFocus();
    Press();
    if (Player::Instance()->GetPuzzlePickedItemCount(Stone::kIdent) > 0)
        UI::Instance()->ShowUseItemButton(GetNode(), VELMLocalizator::GetText(kPutDownText), stoneItemIcon);
}

void PressButton::OnHeroExit() {
    UI::Instance()->buttonUseItem->Hide();
    // Stone::Pickup clears `containStone` while the hero is still on the plate, so this exit then
    // takes the UnPress branch.
    containStone ? containStone->OnUnFocus() : UnPress();
}

void PressButton::Press() {
    Trigger(EventAfterPress);
    ShowPressed(true);
}

// Switching a second time undoes what Press did to doors and turrets. Pedestals are not fired
// again and no event is sent.
void PressButton::UnPress() {
    targets.SwitchDoors();
    targets.SwitchTurrets();
    ShowPressed(false);
}

void PressButton::ShowPressed(bool pressed) {
    At("Button").localPosition = {0, pressed ? -0.03f : 0.02f, 0};
    for (const auto& effect : fx) effect->color = pressed ? Color{0, 1, 0, 0.3f} : Color{1, 0.5f, 0, 0.3f};
    // The release uses the same sound at a higher pitch.
    Play(pressSound, pressed ? 1 : 1.25f);
}

void PressButton::Play(const Sound& sound, float pitch) const {
    audioSource->pitch = pitch;
    audioSource->PlayOneShot(sound);
}

void PressButton::UseItem() {
    // Checked again because the button may call this after a stone was laid down or the last one
    // was spent.
    if (containStone || Player::Instance()->GetPuzzlePickedItemCount(Stone::kIdent) <= 0) return;
    // Must come first, as it fills `containStone` for the next line. The targets are left alone:
    // stepping on has already pressed the plate.
    PlaceStone();
    containStone->Require<Animation>().Play();
    Play(putSound, 1);
    AddCarriedItems(Stone::kIdent, -1);
}

void PressButton::PlaceStone() {
    containStone = Instantiate(*stoneFab, GetNode());
    containStone->GetNode().localPosition = {};
    // With the stone's own collider off, the plate passes focus on to it.
    containStone->Require<BoxCollider>().SetEnabled(false);
    // The way back by which Stone::Pickup finds the plate to clear.
    containStone->currPressButton = this;
}

void PressButton::EventAfterImport() {
    // No Press here, so the targets keep the states the level gave them. No sound is played and
    // the hero's count does not change.
    if (haveStoneFromStart) PlaceStone();
}

void PressButton::ExchangeSettings(XmlAttributes attributes) {
    attributes.Text("DoorIdent", targetDoorIdent);
    attributes.Optional("CustomEvent", EventAfterPress);
    attributes.Optional("HaveStoneFromStart", haveStoneFromStart);
}

}  // namespace merinth
