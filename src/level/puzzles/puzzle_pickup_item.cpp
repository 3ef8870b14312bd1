/*
 * Lets the hero pick up puzzle items and keeps three things in step: the carried count, its entry
 * in the interface, and the quests that ask for the item. Pickup hides the object, raises the
 * count and then credits the quests. A stone also frees the plate it lay on.
 */
#include "level/puzzles/puzzle_pickup_item.h"

#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/widget.h"
#include "level/interface/ui.h"
#include "level/puzzles/press_button.h"
#include "level/quests/game_scene.h"
#include "level/quests/scene_quest.h"
#include "level/run/level.h"
#include "state/items/game_item.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(PuzzlePickupItem, HeroZone) {
    FIELDS(itemIcon, itemIdent, itemNameLocalizBdIndex);
    OPERATIONS(Pickup);
}
COMPONENT(PuzzleKey, PuzzlePickupItem) {}
COMPONENT(Stone, PuzzlePickupItem) {
    FIELDS(currPressButton);
}

void AddCarriedItems(const std::string& ident, int change) {
    // `count` is the new total, after the change. Callers pass -1 to spend an item and must check
    // beforehand that there is one, since nothing here stops at zero.
    const int count = Player::Instance()->runtimePickedPuzzleItems[ident] += change;
    Node& entry = UI::Instance()->pickedItemsContent->At(ident);
    // The entry disappears when the last item is spent.
    entry.SetActive(count > 0);
    SetText(entry, "_count", count);
    entry.Require<Animation>().Play();
}

std::string PuzzlePickupItem::GetItemName() const {
    return VELMLocalizator::GetText(itemNameLocalizBdIndex);
}

void PuzzlePickupItem::OnFocus() {
    UI::Instance()->ShowPickupItemButton(GetNode(), itemIcon);
}
void PuzzlePickupItem::OnUnFocus() {
    UI::Instance()->buttonPickupItem->Hide();
}

void PuzzlePickupItem::Pickup() {
    // A hidden item has already been taken, so a second call must not count it again.
    if (!GetNode().IsActive()) return;
    GetNode().Hide();
    AddCarriedItems(itemIdent, 1);

    // The active quest steps last: that may activate a later one, which must then see its own progress.
    GameScene& scene = *Level::Instance()->currentScene;
    const SceneQuest* active = scene.GetActiveQuest();
    bool servesActiveQuest = false;
    for (SceneQuest& quest : scene.sceneQuests) {
        // Quests are matched by the node's name, not by `itemIdent`, so renaming the node in a
        // level breaks the link.
        if (quest.questType != SceneQuest::QuestType::FindItem || quest.ident != GetNode().name) continue;
        if (&quest == active)
            servesActiveQuest = true;
        else
            quest.currProgress += 1;
    }
    if (servesActiveQuest) scene.AddCurrentQuestProgress();
}

void Stone::Pickup() {
    PuzzlePickupItem::Pickup();
    // The plate does not spring back yet; that happens when the hero steps off it.
    if (currPressButton) currPressButton->containStone = {};
}

}  // namespace merinth
