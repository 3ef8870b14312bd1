/*
 * Runs the two panels that open over the equipment screen: one describes an item, the other
 * dissolves a piece of equipment. Opening the item panel stores the item and whether it is worn,
 * and the later button handlers act on that stored pair. The dissolve panel is reached from the
 * item panel and works on the same item. Handlers first ask PieceIn whether their panel is still
 * open on a piece of equipment, then change the bag or the worn items, redraw and save.
 */
#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "hub/equipment/equip_screen.h"
#include "hub/equipment/hub_slots.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "hub/shell/price_row.h"
#include "state/common.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quests.h"
#include "state/items/bag.h"
#include "state/items/equip_item.h"
#include "state/save/save_game_module.h"
#include "state/village/village_engine.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr Vec2 kEquipmentWindow{700, 740}, kPlainWindow{700, 460};
constexpr float kEquipVolume = 0.8f;
constexpr int kLegendaryText = 275;

bool HasForge() {
    return VillageEngine::Instance()->CheckBuildingLevel("forge", 0);
}

// Lists one option per grade step and locks those above the piece's own grade. At grade 2, rows 1
// and 2 are open while 3 and 4 show their lock.
void ShowAttributes(const Node& panel, const EquipItem& piece, int grade) {
    SetText(panel, "MainAttribute",
            VELMLocalizator::Instance()->Upper(piece.GetAttributeDescriptionWithValue(/*withNextImpoveValue=*/true)));
    // Steps start at 1 and this array at 0, hence names[step - 1] below. A higher kHighestGrade
    // would need more names here.
    const std::array names{VELMLocalizator::GetText("НЕОБЫЧНЫЙ"), VELMLocalizator::GetText("РЕДКИЙ"),
                           VELMLocalizator::GetText("ЭПИЧЕСКИЙ"), VELMLocalizator::GetUpperText(kLegendaryText)};
    for (int step = 1; step <= GameItem::kHighestGrade; ++step) {
        const Node& row = panel.At(fmt::format("OPTIONS/Grade{}", step));
        SetText(row, "Text", fmt::format("{}: {}", names[step - 1], piece.OptionOfGrade(step).GetOptionDescription()));
        SetGroupEnabled(row, "Text", grade < step);
        row.At("Lock").SetActive(grade < step);
    }
}

void ShowEnchantCost(const Node& panel, const EquipItem& piece) {
    SetSprite(panel, "Slot/Icon", piece.itemForEnchant->icon);
    ShowGoldCost(panel, "GoldCount", VELMLocalizator::GetText("Золото"), piece.GetRequiredGoldForEnchant());
    ShowMaterialCost(panel, "ItemCount", *piece.itemForEnchant, piece.GetRequiredItemCountForEnchant());
    // Below the top enchant level the button stays visible and merely stops responding when
    // CanImprove is false. At the top level, say 10 of 10, the next line removes it.
    SetInteractable(panel, "ButtonIMPROVE", piece.CanImprove());
    panel.At("ButtonIMPROVE").SetActive(piece.enchant < piece.GetMaxEnchantLevel());
}

/// Unlike HubUI::DisableMenu, it leaves the bar's background alone.
void DimMenuButtons(bool isDimmed) {
    CanvasGroup& group = Hub().menuPanel->Require<CanvasGroup>();
    group.alpha = isDimmed ? 0.2f : 1;
    group.interactable = !isDimmed;
}

}  // namespace

void EquipScreen::ShowInfoPanel(GameItem& item, bool equipped, Node& slot) {
    // Stored before UpdateInfoPanel runs, because that method and the button handlers read the
    // item from here and take no argument.
    _selectedItem = item;
    _selectedItemIsEquiped = equipped;

    const bool isEquipment = item.itemType == GameItem::ItemType::Equipment;
    const Node& window = infoPanel->Child(0);
    window.Require<RectTransform>().size = isEquipment ? kEquipmentWindow : kPlainWindow;
    // The two lists of parts are opposites: equipment shows the first and hides the second, other
    // items the reverse. UpdateInfoPanel fills just the parts that are visible.
    for (const char* part : {"ItemEnchant", "AttributesPanel", "ResourcePanel", "BUTTONS"})
        window.At(part).SetActive(isEquipment);
    for (const char* part : {"ItemCount", "DescrPanel"}) window.At(part).SetActive(!isEquipment);
    window.At("BUTTONS/ButtonEQUIP").SetActive(!equipped);
    window.At("BUTTONS/ButtonUnEQUIP").SetActive(equipped);
    // Opening an item from the bag clears the marker on its tile. A worn item's slot is left as it
    // is.
    if (!equipped) slot.At("Marker").Hide();

    UpdateInfoPanel();
    Hub().DisableMenu();
    infoPanel->Show();
    Common::PlaySound(Common::Instance()->clickSound4);
}

void EquipScreen::UpdateInfoPanel() {
    const GameItem& item = *_selectedItem;
    const Node& window = infoPanel->Child(0);
    SetText(window, "ItemName", item.GetName());
    FillItemTile(window.At("Slot"), item.icon, item.grade, "");

    // Empty for items that are not equipment, which get a count and a description and leave early.
    const Ref<EquipItem> piece = item.Get<EquipItem>();
    if (!piece) {
        SetText(window, "ItemCount", fmt::format("{}: {}", VELMLocalizator::GetText("Количество"), item.count));
        SetText(window, "DescrPanel/Text", item.GetDescr());
        return;
    }
    SetText(window, "ItemEnchant",
            fmt::format("{}: {} / {}", VELMLocalizator::GetText("Уровень зачарования"), piece->enchant,
                        piece->GetMaxEnchantLevel()));
    ShowAttributes(window.At("AttributesPanel"), *piece, item.grade);
    ShowEnchantCost(window.At("ResourcePanel"), *piece);
}

void EquipScreen::HideInfoPanel() {
    Hub().EnableMenu();
    infoPanel->Hide();
}

void EquipScreen::InfoPanel_ClickButtonEquip() {
    // Does nothing if the panel is closed, the item is not equipment or it is already worn.
    if (!PieceIn(*infoPanel) || _selectedItemIsEquiped) return;
    Equipment::Instance()->EquipItem(*_selectedItem);
    FinishChangeOfClothes(equipItemSound);
}

void EquipScreen::InfoPanel_ClickButtonUnEquip() {
    if (!PieceIn(*infoPanel) || !_selectedItemIsEquiped) return;
    Equipment::Instance()->RemoveItemFromSlot(_selectedItem->equipSlot);
    FinishChangeOfClothes(unEquipSound);
}

void EquipScreen::InfoPanel_ClickButtonImprove() {
    const Ref<EquipItem> piece = PieceIn(*infoPanel);
    if (!piece || !piece->CanImprove()) return;
    // The price is paid before the level goes up, so the amounts are asked for at the same level
    // that CanImprove has just checked.
    Bag::Instance()->RemoveGold(piece->GetRequiredGoldForEnchant());
    Bag::Instance()->RemoveItemFromBag(piece->itemForEnchant->ident, piece->GetRequiredItemCountForEnchant());
    // A worn piece's bonus is taken off at the old level and put back at the new one. Raising the
    // level in between keeps the hero's totals in step with the piece; an unworn piece has no
    // bonus to move.
    if (_selectedItemIsEquiped) piece->RemoveItemBonusFromCharacter();
    ++piece->enchant;
    if (_selectedItemIsEquiped) piece->ApplyItemBonusForCharacter();

    UpdateInfoPanel();
    UpdateScreen();
    Hub().UpdateMenuMarkers();
    infoPanel->Require<Animation>().Play("ImproveItem");
    Achievements::Instance()->AddAchievementProgress("item_improve", 1);
    SaveGameModule::Instance()->SaveGame();
}

void EquipScreen::InfoPanel_ClickButtonDissolve() {
    if (!PieceIn(*infoPanel)) return;
    // The order matters: HideInfoPanel enables the menu, which ShowDissolvePanel then dims. The
    // stored item survives the closing, so the second panel can use it.
    HideInfoPanel();
    ShowDissolvePanel();
}

void EquipScreen::ShowDissolvePanel() {
    const EquipItem& piece = _selectedItem->Require<EquipItem>();
    const Node& window = dissolvePanel->At("Window");
    SetText(window, "ItemName", _selectedItem->GetName());
    FillItemTile(window.At("Slot"), *_selectedItem);

    Node& yields = window.At("ResourcePanel/Content");
    // Tiles from an earlier opening go first, or the yields would pile up.
    yields.DestroyChildren();
    for (const auto& [item, count] : {std::pair{Common::Instance()->goldItem, piece.GetDissolveGoldCount()},
                                      {piece.itemForEnchant, piece.GetDissolveItemCount()}}) {
        Node& tile = Instantiate(*bagSlotFab, yields);
        tile.name = item->ident;
        // These tiles reuse the bag's prefab but only display a yield, so the component that would
        // open an item panel on a click is removed.
        tile.Require<HubBagSlot>().Remove();
        FillItemTile(tile, item->icon, /*grade=*/0, count);
    }

    // Without a forge the panel still opens and shows the yields, with a notice in place of the
    // button.
    window.At("BUTTONS/ButtonDISSOLVE").SetActive(HasForge());
    window.At("BUTTONS/ForgeRequiredNotification").SetActive(!HasForge());
    DimMenuButtons(true);
    dissolvePanel->Show();
}

void EquipScreen::HideDissolvePanel() {
    DimMenuButtons(false);
    dissolvePanel->Hide();
}

void EquipScreen::DissolvePanel_ClickConfirmDissolve() {
    // Taken while the panel is still open, as PieceIn returns nothing once it is hidden. The forge
    // is checked again here and not just when the button is drawn.
    const Ref<EquipItem> piece = PieceIn(*dissolvePanel);
    if (!piece || !HasForge()) return;
    Bag& bag = *Bag::Instance();
    // A worn piece leaves its slot before it leaves the bag, so the hero does not go on wearing
    // something that is gone.
    if (_selectedItemIsEquiped) Equipment::Instance()->RemoveItemFromSlot(_selectedItem->equipSlot);
    bag.AddGold(piece->GetDissolveGoldCount());
    bag.AddItemInBag(*piece->itemForEnchant, piece->GetDissolveItemCount(), /*grade=*/-1);
    // Removes the whole count of the item, after its yields have been read from the piece.
    bag.RemoveItemFromBag(*_selectedItem, _selectedItem->count);

    UpdateScreen();
    HideDissolvePanel();
    GlobalMainQuests::AddQuestProgress_ItemAction("dissolve");
    Achievements::Instance()->AddAchievementProgress("item_dissolve", 1);
    SaveGameModule::Instance()->SaveGame();
}

// The open panel is part of the condition because _selectedItem is not cleared on closing; without
// it a late click could act on the previous item.
Ref<EquipItem> EquipScreen::PieceIn(const Node& panel) const {
    return panel.IsActive() && _selectedItem ? _selectedItem->Get<EquipItem>() : nullptr;
}

// Shared end of putting on and taking off. It closes the panel because _selectedItemIsEquiped
// still holds the state from before the change.
void EquipScreen::FinishChangeOfClothes(const Sound& sound) {
    UpdateScreen();
    HideInfoPanel();
    Common::PlaySoundWithRandomPitch(sound, kEquipVolume);
    SaveGameModule::Instance()->SaveGame();
}

}  // namespace merinth
