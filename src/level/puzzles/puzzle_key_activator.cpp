/*
 * Runs a lock that spends one carried key of its colour and then sets off its targets for good.
 * The key type picks a PuzzlePickupItem, and that one item supplies the ident to count, the icon
 * for the button and the material of the key shown in the lock.
 */
#include "level/puzzles/puzzle_key_activator.h"

#include "combat/hero/player.h"
#include "engine/render/effects/ground_marker.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/declare.h"
#include "level/interface/ui.h"
#include "level/puzzles/puzzle_pickup_item.h"
#include "state/items/game_item.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

ENUM(PuzzleKeyActivator::KeyType, Yellow, Red, Green, Blue);

COMPONENT(PuzzleKeyActivator, PuzzleInteractObject) {
    FIELDS(keyType, keyModel, indicator, activeFX, keyYellow, keyRed, keyGreen, keyBlue, _used);
    OPERATIONS(UseItem, SwitchTargetKeyType);
}

const PuzzlePickupItem& PuzzleKeyActivator::WantedKey() const {
    // Must follow the order of KeyType; at() throws for a value outside it. The array is
    // temporary, but the item returned lives behind a Ref and outlasts it.
    return *std::array{keyYellow, keyRed, keyGreen, keyBlue}.at(static_cast<size_t>(keyType));
}

bool PuzzleKeyActivator::CanBeUsed() const {
    return !_used && Player::Instance()->GetPuzzlePickedItemCount(WantedKey().itemIdent) > 0;
}

void PuzzleKeyActivator::OnStart() {
    SwitchTargetKeyType(keyType);
    // Done once at the start: a later SwitchTargetKeyType recolours the indicator and the effects
    // but not the key model.
    SetMaterial(*keyModel, WantedKey().GetNode().Child(0).GetInChildren<MeshRenderer>()->material);
}

void PuzzleKeyActivator::SwitchTargetKeyType(KeyType type) {
    // In the order of KeyType as well.
    constexpr std::array kColors{Color::FromRgb(0xffeb04), Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
    keyType = type;
    indicator->color = kColors.at(static_cast<size_t>(type));
    for (const auto& effect : activeFX) effect->color = indicator->color;
}

void PuzzleKeyActivator::OnHeroEnter() {
    constexpr int kUseText = 30;
    if (CanBeUsed())
        UI::Instance()->ShowUseItemButton(GetNode(), VELMLocalizator::GetUpperText(kUseText), WantedKey().itemIcon);
}

void PuzzleKeyActivator::OnHeroExit() {
    UI::Instance()->buttonUseItem->Hide();
}

void PuzzleKeyActivator::UseItem() {
    // The button may be pressed after the key is gone or the lock used, so the test from
    // OnHeroEnter is repeated.
    if (!CanBeUsed()) return;
    // Set before the targets go off, so a further call finds the lock already used.
    _used = true;
    Trigger();
    AddCarriedItems(WantedKey().itemIdent, -1);
    keyModel->Show();
    // Needs at least one effect in the list, or at() throws.
    activeFX.at(0)->GetNode().Show();
}

}  // namespace merinth
