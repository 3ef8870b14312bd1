/*
 * Handles loot that is picked up from the ground. Interact() books the item, shows the label,
 * hides the pickup and marks its record. A pickup with a record is checked against it when
 * enabled.
 */
#include "level/loot/level_pickup_item.h"

#include "engine/scene/declare.h"
#include "level/loot/drops.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(LevelPickupItem, LootSpot) {
    FIELDS(hasIdleAnimation, visualDropObject, onPickupEvent);
}

void LevelPickupItem::OnEnable() {
    // Without an ident there is no record to follow, and FollowRecord() would hide a spot whose
    // record is not found. Such a pickup also gets no idle routine.
    if (IsEditorOpen() || ident.empty()) return;
    if (hasIdleAnimation) Run(PlayIdleEvery(3.5f));
    FollowRecord();
}

void LevelPickupItem::SetUsed() {
    LootSpot::SetUsed();
    GetNode().Hide();
}

void LevelPickupItem::Interact() {
    if (_used) return;
    // Moved out before SetUsed() hides this node, since a child would vanish with it.
    visualDropObject->SetParent(Level::Instance()->currentScene->trashParent, true);
    visualDropObject->Show();

    // A pack of equipment stays closed until the level pays out.
    GameItem& found = item.item->Get<RandomRecipe>() ? ResolvePack(*item.item) : *item.item;
    Level::Instance()->Collect(found, item.rewardCount, item.rewardGrade);
    onPickupEvent.Invoke(item.item, item.rewardCount);
    ShowFoundItem(*pickupInformer3d, GetNode(), found, item.rewardCount);
    SetUsed();
    MarkTaken();
}

}  // namespace merinth
