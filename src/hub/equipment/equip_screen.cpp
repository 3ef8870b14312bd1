/*
 * Draws the hero's totals, the worn items and the bag, and finds which items can be merged. Almost
 * everything goes through UpdateScreen, which rebuilds the bag's tiles from the sorted bag and
 * then refreshes the merge groups. The merger panel reads those groups, so this screen has to be
 * updated before that panel is. The tile size is kept in the settings and applied at the next
 * rebuild.
 */
#include "hub/equipment/equip_screen.h"

#include <map>

#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "hub/equipment/hub_slots.h"
#include "hub/equipment/merger_panel.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"
#include "state/items/bag.h"
#include "state/items/equip_item.h"
#include "toolkit/widgets/content_selector.h"

namespace merinth {

COMPONENT(EquipScreen, HubScreen) {
    FIELDS(characterName, characterLevel, health, astralShield, swordAttack, bowAttack, defence, evasion, critChance,
           critDamage, equipSlots, weaponHeader, armorsHeader, consumablesHeader, resourcesHeader, weaponsContent,
           armorsContent, consumablesContent, resourcesContent, forCorrectSize, actionMenu, bagConfigMenu, infoPanel,
           dissolvePanel, bagSlotFab, equipItemSound, unEquipSound, iconsSizeMode);
    OPERATIONS(SwitchBagSizeIcons, HideInfoPanel, InfoPanel_ClickButtonEquip, InfoPanel_ClickButtonUnEquip,
               InfoPanel_ClickButtonImprove, InfoPanel_ClickButtonDissolve, HideDissolvePanel,
               DissolvePanel_ClickConfirmDissolve);
}

namespace {

constexpr const char* kTileSizeSetting = "equip_panel_bag_config_icon_size";
constexpr Vec2 kLargeTile{115, 115}, kSmallTile{85, 85};

}  // namespace

void EquipScreen::ShowScreen() {
    // A missing setting gives 1, and a stored value other than 0 also counts as 1, so the mode is
    // 0 or 1 here.
    iconsSizeMode = Settings::GetInt(kTileSizeSetting, 1) == 0 ? 0 : 1;
    Hub().menuPanel->At("ButtonEQUIP/Marker").Hide();
    Hub().playerModelForAvatar->Show();
    GetNode().Show();
    // The selector is matched to the stored mode without a notification; the UpdateScreen call
    // below does the drawing.
    bagConfigMenu->At("ContentSelector").Require<ContentSelector>().SelectElementWithoutNotify(iconsSizeMode);
    UpdateScreen();
    Hub().SetHomeVisible(false);
}

void EquipScreen::HideScreen() {
    // Both panels are closed whether or not they are open, which also gives the menu back its
    // normal state before the screen goes.
    HideInfoPanel();
    HideDissolvePanel();
    Hub().SetHomeVisible(true);
    GetNode().Hide();
    Hub().playerModelForAvatar->Hide();
}

void EquipScreen::UpdateScreen() {
    Bag& bag = *Bag::Instance();
    UpdateCharacterStats();
    for (const Ref<Node>& part : forCorrectSize) part->Hide();
    // Sorting comes before the sections are read, so the tiles below follow the new order.
    bag.SortBag(/*force=*/false);
    UpdateEquipSlots();

    for (const auto& [section, header, grid] : {std::tuple{bag.weaponsSection, weaponHeader, weaponsContent},
                                                {bag.armorSection, armorsHeader, armorsContent},
                                                {bag.consumableSection, consumablesHeader, consumablesContent},
                                                {bag.resourcesSection, resourcesHeader, resourcesContent}}) {
        UpdateBagSection(*section, *grid);
        // A section without tiles loses its header and its grid, so the count has to be read after
        // UpdateBagSection has refilled the grid.
        header->SetActive(grid->ChildCount() > 0);
        grid->SetActive(grid->ChildCount() > 0);
    }
    // The notice for an empty bag appears when no part in forCorrectSize was shown again by the
    // loop, so it must come after it.
    SetActive("Window/Bag/Empty", std::ranges::none_of(forCorrectSize, [](auto& part) { return part->IsActive(); }));

    const int groups = GetMergeItemCount();
    SetText(*actionMenu, "ButtonMerge/Marker/_left", groups);
    actionMenu->At("ButtonMerge/Marker").SetActive(groups > 0);
}

void EquipScreen::SwitchBagSizeIcons(int value) {
    // The new mode must be set before UpdateScreen, which picks the cell size from it.
    iconsSizeMode = value;
    Settings::SetInt(kTileSizeSetting, value);
    UpdateScreen();
}

// Counts groups, not items. Five equal swords of grade 1 make one group and add 1 to the result,
// while two equal bows stay below the three slots and add nothing.
int EquipScreen::GetMergeItemCount() {
    std::map<std::pair<std::string, int>, ItemsForMerge> groups;
    for (const Ref<GameItem>& item : Bag::Instance()->EquipmentItems()) {
        // Items of the highest grade have no next grade to be merged into.
        if (item->grade >= GameItem::kHighestGrade) continue;
        // The first item of a kind creates its group with a count of 0 and later ones find it
        // there; the increment applies in both cases. The group keeps that first item as its
        // sample.
        ++groups.try_emplace({item->ident, item->grade}, ItemsForMerge{item, item->grade}).first->second.itemsCount;
    }
    itemsForMerge.clear();
    for (const auto& [kind, group] : groups)
        if (group.itemsCount >= MergerPanel::kSlots) itemsForMerge.push_back(group);
    return std::ssize(itemsForMerge);
}

void EquipScreen::UpdateCharacterStats() {
    const CharacterData& data = *CharacterData::Instance();
    characterName->text = data.model->GetName();
    characterLevel->text = HeroLevelText(*data.model);
    // The totals run in the same order as the stat fields declared above, from health to critical
    // damage.
    ShowStats({data.GetTotalHP(), data.GetTotalAstralShield(), data.GetTotalSwordPower(), data.GetTotalBowPower(),
               data.GetTotalDefence(), data.GetTotalEvasion(), data.GetTotalCriticalChance(),
               data.GetTotalCriticalDamage()});
}

void EquipScreen::UpdateEquipSlots() {
    for (const auto& [type, widget] : equipSlots) {
        const Ref<GameItem> item = Equipment::Instance()->GetItemInEquipSlot(type);
        // An empty slot gets the colour of grade 0 at half opacity.
        SetColor(*widget, ".", item ? GradeColor(item->grade) : GradeColor(0).WithAlpha(0.5f));
        SetText(*widget, "_enchant", item ? EnchantText(*item) : "");
        // An empty slot keeps its old sprite, which does not show because the next line hides the
        // icon.
        if (item) SetSprite(*widget, "Icon", item->icon);
        widget->At("Icon").SetActive(static_cast<bool>(item));
        widget->At("Placeholder").SetActive(!item);
        // The item is tested first, since an empty slot has nothing to ask for its EquipItem.
        widget->At("Improvable").SetActive(item && item->Require<EquipItem>().CanImprove());
    }
}

void EquipScreen::UpdateBagSection(const Node& section, Node& grid) {
    // Tiles are built anew at each update, so a reference to a tile does not outlast it.
    grid.DestroyChildren();
    grid.Require<GridLayout>().cellSize = iconsSizeMode == 0 ? kSmallTile : kLargeTile;
    for (const Ref<GameItem>& item : section.ChildrenWith<GameItem>()) {
        Node& tile = Instantiate(*bagSlotFab, grid);
        tile.name = item->ident;
        // The tile needs its item for clicks: HubBagSlot::Click ignores a tile without one.
        tile.Require<HubBagSlot>().item = item;
        FillItemTile(tile, *item);
        // Reading the marker also clears it, so a new piece is marked in one drawing and plain in
        // the next. Other kinds of item skip this.
        if (const Ref<EquipItem> piece = item->Get<EquipItem>())
            tile.At("Marker").SetActive(std::exchange(piece->newMarker, false));
    }
}

}  // namespace merinth
