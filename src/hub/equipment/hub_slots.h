#pragma once

#include "engine/ui/button.h"
#include "state/items/game_item.h"

namespace merinth {

/// A tile of the bag. It opens its item's panel.
class HubBagSlot : public Button {
public:
    void Click() override;

    Ref<GameItem> item;
};

/// One of the slots round the hero. It opens the panel of the item worn there.
class HubEquipSlot : public Button {
public:
    void Click() override;

    GameItem::EquipSlot equipSlot = GameItem::EquipSlot::Sword;
};

/// A tile of the merger. It puts its item into a merge slot, or takes it back.
class HubMergerBagSlot : public Button {
public:
    void Click() override;
    void SetReady();
    void SetLocked();
    void SetUnlocked();
    bool IsFree() const { return !ready && !locked; }

    /// Its item sits in a merge slot.
    bool ready = false;
    bool locked = false;
    int mergeSlotIndex = -1;
    Ref<GameItem> item;

private:
    void Redraw() const;
};

}  // namespace merinth
