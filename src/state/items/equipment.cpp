/*
 * Moves items between the slot nodes and the bag by changing their parent node, and switches their
 * bonuses along with the move. Equipping always empties the slot first.
 */
#include "state/items/equipment.h"

#include "engine/scene/declare.h"
#include "state/items/equip_item.h"

namespace merinth {

RECORD(EquipSlot) {
    FIELDS(slotType, slot);
}
COMPONENT(Equipment, Component) {
    FIELDS(equipSlots);
}

Node& Equipment::SlotNode(GameItem::EquipSlot slot) const {
    const auto found = std::ranges::find(equipSlots, slot, &EquipSlot::slotType);
    if (found == equipSlots.end()) throw Failure("there is no equipment slot {}", ToText(slot));
    return *found->slot;
}

Ref<GameItem> Equipment::GetItemInEquipSlot(GameItem::EquipSlot slot) const {
    const Node& node = SlotNode(slot);
    return node.ChildCount() > 0 ? node.Child(0).Get<GameItem>() : nullptr;
}

Ref<GameItem> Equipment::RemoveItemFromSlot(GameItem::EquipSlot slot) {
    const Ref<GameItem> item = GetItemInEquipSlot(slot);
    if (!item) return {};
    // The namespace is needed because the method EquipItem hides the type of that name here.
    item->Require<merinth::EquipItem>().RemoveItemBonusFromCharacter();
    item->GetNode().SetParent(item->GetBagSectionForItem());
    return item;
}

void Equipment::EquipItem(GameItem& item) {
    // Without this the slot would hold two children, and the old item's bonus would stay in the
    // totals.
    RemoveItemFromSlot(item.equipSlot);
    item.GetNode().SetParent(SlotNode(item.equipSlot));
    item.Require<merinth::EquipItem>().ApplyItemBonusForCharacter();
}

}  // namespace merinth
