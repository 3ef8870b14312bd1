/*
 * Lets the player fill three slots with equal items and merges them into one of the next grade. A
 * clicked tile goes into the first empty slot, and the other tiles are locked or unlocked so that
 * just matching items can follow. The merge button collects the chosen items and starts a clip;
 * the bag changes when that clip calls back, and closing the result saves and rebuilds everything.
 * While the list of collected items is not empty, the panel refuses to open, close or change its
 * slots.
 */
#include "hub/equipment/merger_panel.h"

#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "hub/equipment/equip_screen.h"
#include "hub/equipment/hub_slots.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "hub/village/village_buildings_window.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quests.h"
#include "state/items/bag.h"
#include "state/items/equip_item.h"
#include "state/save/save_game_module.h"
#include "state/village/village_engine.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(MergerPanel, Widget) {
    FIELDS(equipScreen, content, slotFab, mergeSlotsContent, buttonMerge, successfulPanel);
    OPERATIONS(Show, Hide, UpdateWindow, Click_GoToBuildAlchemyLab, ClickOnMergeSlotForClear, ButtonMerge,
               ShowSucessfulPanel, HideSuccessfulPanel);
}

namespace {

constexpr const char* kLab = "alchemy";
// Used by ShowResult to work back from the new enchant limit to the previous one.
constexpr int kEnchantLevelsPerGrade = 10;

/// What the lab needs to merge items of a grade, and the text that says so.
struct Requirement {
    int grade;
    const char* upgrade;
    int text;
};
// The grade is that of the items put in, before the merge: grade 2 needs the first upgrade and
// grade 3 the second. Lower grades match no entry and need just the lab.
constexpr Requirement kRequirements[] = {{2, "epic_merge", 385}, {3, "legendary_merge", 386}};

/// Null when nothing is missing.
const Requirement* MissingUpgrade(int grade) {
    for (const Requirement& needed : kRequirements)
        if (needed.grade == grade && !VillageEngine::Instance()->CheckBuildingUpgrade(kLab, needed.upgrade))
            return &needed;
    return nullptr;
}

bool HasLab() {
    return VillageEngine::Instance()->CheckBuildingLevel(kLab, 0);
}

bool AreAlike(const GameItem& a, const GameItem& b) {
    return a.ident == b.ident && a.grade == b.grade;
}

}  // namespace

void MergerPanel::Show() {
    // Opening again during a merge would empty the slots through UpdateWindow.
    if (IsMerging()) return;
    Hub().HideMenu();
    SetActive("RequiredBuildingNotification", !HasLab());
    GetNode().Show();
    UpdateWindow();
}

void MergerPanel::Hide() {
    if (IsMerging()) return;
    EmptyAllSlots();
    Hub().ShowMenu();
    GetNode().Hide();
}

void MergerPanel::UpdateWindow() {
    // The slots refer to tiles of this list, so they are emptied before the tiles are destroyed.
    EmptyAllSlots();
    content->DestroyChildren();
    for (const Ref<GameItem>& item : Bag::Instance()->EquipmentItems()) {
        const auto isItsGroup = [&](const ItemsForMerge& group) { return AreAlike(*group.item, *item); };
        // Keeps the items whose ident and grade match a group that EquipScreen found large enough.
        // The groups are read as they stand, so they must have been refreshed before.
        if (std::ranges::none_of(equipScreen->itemsForMerge, isItsGroup)) continue;
        Node& tile = Instantiate(*slotFab, content);
        tile.name = fmt::format("Tile{}", content->ChildCount());
        tile.Require<HubMergerBagSlot>().item = item;
        FillItemTile(tile, *item);
    }
    SetActive("Window/Candidates/Empty", content->ChildCount() == 0);
}

void MergerPanel::Click_GoToBuildAlchemyLab() {
    Hide();
    Hub().SwitchCategory("CAMPAIGN");
    HubScreen& village = *Hub().ScreenNamed("VILLAGE");
    village.ShowScreen();
    auto& list = village.At("[WINDOWS]/BuildingsList").Require<Hub_VillageBuildingsWindow>();
    list.ShowWindow();
    list.SelectBuilding(list.At("Panel/List/Viewport/Content/Section3/alchemy"));
}

void MergerPanel::SetItemInSlot(const GameItem& targetItem, HubMergerBagSlot& fromSlot) {
    // Takes the first gap, not the end: with slots 0 and 2 filled, the next item goes to index 1.
    const auto empty = std::ranges::find_if(slots, [](const auto& tile) { return !tile; });
    if (empty == slots.end()) return;
    *empty = fromSlot;
    // The tile remembers its slot, so that a second click on it can clear the right one.
    fromSlot.mergeSlotIndex = empty - slots.begin();

    Node& widget = mergeSlotsContent->Child(fromSlot.mergeSlotIndex);
    FillItemTile(widget, targetItem);
    widget.Require<Animation>().Play("MergerSlotSetItem");

    // With the third item in, the remaining free tiles are locked. Before that, just those unlike
    // the chosen item are, so equal ones can still be added.
    IsFull() ? SetLockedForAll() : SetLockedForOther(targetItem);
    UpdateMergeButton();
}

void MergerPanel::ClickOnMergeSlotForClear(int index) {
    // The index can come from a tile or from a slot's own button, so bounds and empty slots are
    // checked here.
    if (IsMerging() || index < 0 || index >= kSlots || !slots[index]) return;
    EmptySlot(index);
    mergeSlotsContent->Child(index).Require<Animation>().Play("MergerSlotClear");
    // While another item remains, just its equals become free again. Once the last one is out, any
    // kind can be chosen, so all tiles are unlocked.
    ChosenItem() ? SetUnlockedForAvailable() : SetUnlockedForAll();
    UpdateMergeButton();
}

void MergerPanel::SetUnlockedForAll() {
    for (const auto& tile : Tiles()) tile->SetUnlocked();
}

void MergerPanel::SetUnlockedForAvailable() {
    // Only locked tiles are touched: SetUnlocked also clears ready, which would free a tile whose
    // item is still in a slot. The caller has made sure that there is a chosen item.
    for (const auto& tile : Tiles())
        if (tile->locked && AreAlike(*tile->item, *ChosenItem())) tile->SetUnlocked();
}

void MergerPanel::SetLockedForOther(const GameItem& availableItem) {
    for (const auto& tile : Tiles())
        if (tile->IsFree() && !AreAlike(*tile->item, availableItem)) tile->SetLocked();
}

void MergerPanel::SetLockedForAll() {
    for (const auto& tile : Tiles())
        if (tile->IsFree()) tile->SetLocked();
}

void MergerPanel::ButtonMerge() {
    // IsFull is tested before the grade is read, as ChosenItem is empty when no slot is filled.
    if (IsMerging() || !IsFull() || !HasLab() || MissingUpgrade(ChosenItem()->grade)) return;
    // From here IsMerging is true, which blocks changes to the slots until the result is closed.
    for (const auto& tile : slots) itemsForProcess.push_back(tile->item);
    // Highest enchant first, and equal ones stay in slot order: with enchants 3, 7 and 7 the item
    // of the second slot leads and is the one kept.
    std::ranges::stable_sort(itemsForProcess, std::greater(),
                             [](const Ref<GameItem>& item) { return item->Require<EquipItem>().enchant; });
    SetActive("ActionMenu", false);
    Require<Animation>().Play("MergeItemProcess");
}

void MergerPanel::ShowSucessfulPanel() {
    // A repeated call while the result is open would raise the grade twice and take more items.
    if (!IsMerging() || successfulPanel->IsActive()) return;
    // The kept item is changed in place, so it keeps its enchant level. The other two each lose
    // one from the bag.
    ++itemsForProcess.front()->grade;
    for (int i = 1; i < kSlots; ++i) Bag::Instance()->RemoveItemFromBag(*itemsForProcess[i], 1);
    ShowResult(*itemsForProcess.front());
}

void MergerPanel::HideSuccessfulPanel() {
    if (!successfulPanel->IsActive()) return;
    SetActive("ActionMenu", true);
    GlobalMainQuests::AddQuestProgress_ItemAction("merge");
    Achievements::Instance()->AddAchievementProgress("item_merge", 1);
    // Ends the merge, so that the slots and the panel respond again.
    itemsForProcess.clear();
    Bag::Instance()->SortBag(/*force=*/true);
    // Must come before UpdateWindow: it recounts the merge groups, from which the candidates are
    // chosen.
    equipScreen->UpdateScreen();
    UpdateWindow();
    successfulPanel->Hide();
    SaveGameModule::Instance()->SaveGame();
}

std::vector<Ref<HubMergerBagSlot>> MergerPanel::Tiles() const {
    return content->ChildrenWith<HubMergerBagSlot>();
}

// The first filled slot will do, since locking keeps the items in the slots alike.
Ref<GameItem> MergerPanel::ChosenItem() const {
    for (const auto& tile : slots)
        if (tile) return tile->item;
    return {};
}

bool MergerPanel::IsFull() const {
    return std::ranges::none_of(slots, [](const auto& tile) { return !tile; });
}

void MergerPanel::EmptySlot(int index) {
    // The slot is emptied and its tile freed together, so neither goes on pointing at the other's
    // old state.
    if (const Ref<HubMergerBagSlot> tile = std::exchange(slots[index], {})) tile->SetUnlocked();
    const Node& widget = mergeSlotsContent->Child(index);
    widget.At("Grade").Hide();
    SetText(widget, "_enchant", "");
}

void MergerPanel::EmptyAllSlots() {
    for (int index = 0; index < kSlots; ++index) {
        EmptySlot(index);
        // A clip still running could go on changing the widget, so it is stopped before the icon
        // is made transparent.
        mergeSlotsContent->Child(index).Require<Animation>().Stop();
        SetColor(mergeSlotsContent->Child(index), "Icon", kWhite.WithAlpha(0));
    }
    UpdateMergeButton();
}

void MergerPanel::UpdateMergeButton() {
    // The upgrade is looked up once all slots are filled; until then no notice appears and the
    // button is just faded to 0.3.
    const Requirement* missing = IsFull() ? MissingUpgrade(ChosenItem()->grade) : nullptr;
    buttonMerge->Require<CanvasGroup>().alpha = IsFull() ? 1 : 0.3f;
    // A missing upgrade swaps the button for the notice that names it.
    buttonMerge->SetActive(!missing);
    Node& notice = At("ActionMenu/Back/UpgradeRequiredNotification");
    notice.SetActive(missing != nullptr);
    if (missing) SetText(notice, "Text", VELMLocalizator::GetUpperText(missing->text));
}

// Expects an item whose grade has already been raised, so the current values are the new ones and
// the old ones are worked back from them.
void MergerPanel::ShowResult(const GameItem& item) {
    const EquipItem& piece = item.Require<EquipItem>();
    Node& panel = *successfulPanel;
    FillItemTile(panel.At("Slot"), item);
    // With a new limit of 30 the panel shows 30 - 10 = 20 as the old limit and 30 as the new.
    SetText(panel, "EnchantLevel/Curr", piece.GetMaxEnchantLevel() - kEnchantLevelsPerGrade);
    SetText(panel, "EnchantLevel/Next", piece.GetMaxEnchantLevel());
    SetText(panel, "MainAttribute/AttributeName", piece.GetAttributeDescription());
    // Taking off the grade bonus gives the value to compare with: 48 with a bonus of 8 shows as
    // 40, then 48.
    SetText(panel, "MainAttribute/CurrEffect", piece.GetAttributeValue() - piece.attributeGradeBonus);
    SetText(panel, "MainAttribute/NextEffect", piece.GetAttributeValue());
    SetText(panel, "UnlockOption/RareName", item.GetRarityName());
    SetColor(panel, "UnlockOption/RareName", GradeColor(item.grade));
    SetText(panel, "UnlockOption/Descr", piece.OptionOfGrade(item.grade).GetOptionDescription());
    panel.Show();
}

}  // namespace merinth
