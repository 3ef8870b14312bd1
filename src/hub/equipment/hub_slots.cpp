/*
 * Turns clicks on item tiles into calls on the panel they belong to. Bag tiles and worn slots open
 * the item panel, while merger tiles move their item in or out of a merge slot. A merger tile is
 * free, ready or locked; MergerPanel drives most of these changes, and each one redraws the tile.
 */
#include "hub/equipment/hub_slots.h"

#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "hub/equipment/equip_screen.h"
#include "hub/equipment/merger_panel.h"
#include "state/common.h"

namespace merinth {

COMPONENT(HubBagSlot, Button) {
    FIELDS(item);
}
COMPONENT(HubEquipSlot, Button) {
    FIELDS(equipSlot);
}
COMPONENT(HubMergerBagSlot, Button) {
    FIELDS(ready, locked, mergeSlotIndex, item);
}

void HubBagSlot::Click() {
    if (item) GetNode().GetInParents<EquipScreen>()->ShowInfoPanel(*item, /*equipped=*/false, GetNode());
}

void HubEquipSlot::Click() {
    if (const Ref<GameItem> item = Equipment::Instance()->GetItemInEquipSlot(equipSlot))
        GetNode().GetInParents<EquipScreen>()->ShowInfoPanel(*item, /*equipped=*/true, GetNode());
}

void HubMergerBagSlot::Click() {
    MergerPanel& merger = *MergerPanel::Instance();
    if (locked || merger.IsMerging()) return;
    if (ready) {
        merger.ClickOnMergeSlotForClear(mergeSlotIndex);
    } else {
        // Marked ready before the call, because SetItemInSlot locks free tiles and would otherwise
        // lock this one too.
        SetReady();
        merger.SetItemInSlot(*item, *this);
    }
    Common::PlaySound(Common::Instance()->clickSound4);
}

void HubMergerBagSlot::SetReady() {
    ready = true;
    Redraw();
}

void HubMergerBagSlot::SetLocked() {
    locked = true;
    Redraw();
}

void HubMergerBagSlot::SetUnlocked() {
    // Clears both states, so it serves a tile taken out of a slot as well as a locked one.
    ready = locked = false;
    Redraw();
}

void HubMergerBagSlot::Redraw() const {
    SetActive("LockPanel", !IsFree());
    SetActive("LockPanel/Ready", ready);
    SetActive("LockPanel/Lock", locked);
    // One overlay serves both states: black for locked, green for ready.
    SetColor(GetNode(), "LockPanel", locked ? Color{0, 0, 0, 1} : Color{0, 1, 0, 1});
    Require<CanvasGroup>().alpha = locked ? 0.2f : 1;
}

}  // namespace merinth
