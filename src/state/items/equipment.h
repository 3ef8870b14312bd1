#pragma once

#include "state/items/game_item.h"

namespace merinth {

struct EquipSlot {
    GameItem::EquipSlot slotType = GameItem::EquipSlot::Sword;
    /// The worn item is its only child.
    Ref<Node> slot;
};

/// What the hero wears. Items move between the bag and the slots; their bonuses count while they are in a slot.
class Equipment : public Component, public Singleton<Equipment> {
public:
    Ref<GameItem> GetItemInEquipSlot(GameItem::EquipSlot slot) const;
    /// Puts the slot's item, if any, back at the end of its bag section.
    Ref<GameItem> RemoveItemFromSlot(GameItem::EquipSlot slot);
    void EquipItem(GameItem& item);

    std::vector<EquipSlot> equipSlots;

private:
    Node& SlotNode(GameItem::EquipSlot slot) const;
};

}  // namespace merinth
