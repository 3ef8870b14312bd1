#pragma once

#include "engine/audio/sound.h"
#include "hub/heroes/stat_block.h"
#include "hub/shell/hub_screen.h"
#include "state/items/equipment.h"

namespace merinth {

class EquipItem;

/// Bag items of one ident and grade, enough of them to merge.
struct ItemsForMerge {
    Ref<GameItem> item;
    int grade = 0;
    int itemsCount = 0;
};

/// The hero's totals, what they wear and the bag. Its item and dissolve panels are in equip_panels.cpp.
class EquipScreen : public HubScreen, public StatBlock {
public:
    void ShowScreen() override;
    void HideScreen() override;
    void UpdateScreen() override;
    /// 1 for large tiles, 0 for small.
    void SwitchBagSizeIcons(int value);
    /// Also refreshes `itemsForMerge`.
    int GetMergeItemCount();

    void ShowInfoPanel(GameItem& item, bool equipped, Node& slot);
    void UpdateInfoPanel();
    void HideInfoPanel();
    void InfoPanel_ClickButtonEquip();
    void InfoPanel_ClickButtonUnEquip();
    void InfoPanel_ClickButtonImprove();
    void InfoPanel_ClickButtonDissolve();

    void ShowDissolvePanel();
    void HideDissolvePanel();
    void DissolvePanel_ClickConfirmDissolve();

    Ref<Text> characterName, characterLevel;
    /// In the order of Equipment::equipSlots.
    std::vector<EquipSlot> equipSlots;
    Ref<Node> weaponHeader, armorsHeader, consumablesHeader, resourcesHeader;
    Ref<Node> weaponsContent, armorsContent, consumablesContent, resourcesContent;
    /// Hidden before each redraw, which shows again those that have something in them.
    std::vector<Ref<Node>> forCorrectSize;
    Ref<Node> actionMenu, bagConfigMenu, infoPanel, dissolvePanel, bagSlotFab;
    Sound equipItemSound, unEquipSound;
    std::vector<ItemsForMerge> itemsForMerge;
    int iconsSizeMode = 1;

private:
    void UpdateCharacterStats();
    void UpdateEquipSlots();
    void UpdateBagSection(const Node& section, Node& grid);
    /// The equipment that the open panel is about; empty when it is closed or shows another kind of item.
    Ref<EquipItem> PieceIn(const Node& panel) const;
    void FinishChangeOfClothes(const Sound& sound);

    Ref<GameItem> _selectedItem;
    bool _selectedItemIsEquiped = false;
};

}  // namespace merinth
