/*
 * Lists a building's upgrades and sells the one opened in the inspector. ShowPanel sets the
 * building that the other methods read, and a click on an entry stores its index, fills the
 * inspector and slides it in. A purchase writes to the building's record in VillageEngine, pays
 * from the Bag, slides back to the list and saves. Upgrades, their records and the list entries
 * are matched by position, so the three must keep the same order.
 */
#include "hub/village/village_building_upgrades_panel.h"

#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "hub/village/village_captions.h"
#include "hub/village/village_screen.h"
#include "state/common.h"
#include "state/save/save_game_module.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

// A complete upgrade's name makes room for its mark, and its description takes the place of the price.
constexpr Vec3 kNamePlace{10, -25, 0}, kCompleteNamePlace{70, -25, 0};
constexpr Vec4 kDescrInset{10, 60, 10, 230}, kCompleteDescrInset{10, 60, 10, 90};

}  // namespace

COMPONENT(Hub_VillageBuildingUpgradesPanel, Component) {
    FIELDS(villageScreen, selector, upgradesListContent, upgradesListFab, upgradeInspector, resourcesHeader, buySound);
    OPERATIONS(HidePanel, Inspector_ClickReturn, Inspector_ClickBuy);
}

// The building is set first, as each later step reads it, and the entries must exist before
// UpdateSelectorPanel walks them.
void Hub_VillageBuildingUpgradesPanel::ShowPanel(VillageBuilding& building) {
    _building = building;
    _upgradeIndex = 0;
    GenerateUpgradesList();
    UpdateResourcesHeader();
    UpdateSelectorPanel();
    GetNode().Show();
}

void Hub_VillageBuildingUpgradesPanel::GenerateUpgradesList() {
    upgradesListContent->DestroyChildren();
    for (int i = 0; i < std::ssize(_building->upgrades); ++i) {
        Node& entry = Instantiate(*upgradesListFab, *upgradesListContent);
        entry.name = _building->upgrades[i].ident;
        SetText(entry, "_text", _building->upgrades[i].GetName());
        // The index is captured by value, since the click comes long after the loop has ended.
        SetOnClick(entry, ".", [this, i] { SelectUpgradeElement(i); });
    }
}

void Hub_VillageBuildingUpgradesPanel::UpdateResourcesHeader() const {
    ShowVillageResources(*resourcesHeader);
}

// Reads the saved record at the same position as the upgrade; at() throws if the record has fewer
// entries.
bool Hub_VillageBuildingUpgradesPanel::IsComplete(int index) const {
    return _building->GetBdData().upgrades.at(index).complete;
}

void Hub_VillageBuildingUpgradesPanel::UpdateSelectorPanel() const {
    for (int i = 0; i < upgradesListContent->ChildCount(); ++i) {
        const Node& entry = upgradesListContent->Child(i);
        entry.At("IconComplete").SetActive(IsComplete(i));
        entry.At("_text").localPosition = IsComplete(i) ? kCompleteNamePlace : kNamePlace;
    }
}

// The index is stored before the inspector is filled from it, and the page is filled before it
// starts to slide in.
void Hub_VillageBuildingUpgradesPanel::SelectUpgradeElement(int index) {
    _upgradeIndex = index;
    ShowUpgradeInspector();
    Require<Animation>().Play("Building_UpgradesPanel_ToInspector");
}

// Runs once for each selection. A purchase does not refill the page, which slides away at once.
void Hub_VillageBuildingUpgradesPanel::ShowUpgradeInspector() const {
    const VillageBuildingUpgrade& upgrade = _building->upgrades.at(_upgradeIndex);
    const bool isComplete = IsComplete(_upgradeIndex);
    const Node& page = *upgradeInspector;
    SetText(page, "_name", VELMLocalizator::Instance()->Upper(upgrade.GetName()));
    SetText(page, "DescrPanel/_text", upgrade.GetDescr());
    ShowVillagePrice(page.At("ResourcePanel/List"), upgrade);
    SetGroupEnabled(page, "ActionMenu/Back/ButtonBuy", !upgrade.CanBuy());
    page.At("ActionMenu/Back/ButtonBuy").SetActive(!isComplete);
    page.At("ResourcePanel").SetActive(!isComplete);
    page.At("DescrPanel").Require<RectTransform>().inset = isComplete ? kCompleteDescrInset : kDescrInset;
}

void Hub_VillageBuildingUpgradesPanel::Inspector_ClickReturn() {
    Require<Animation>().Play("Building_UpgradesPanel_ToSelector");
}

void Hub_VillageBuildingUpgradesPanel::Inspector_ClickBuy() {
    const VillageBuildingUpgrade& upgrade = _building->upgrades.at(_upgradeIndex);
    // A second tap can arrive while the page slides away.
    if (IsComplete(_upgradeIndex) || !upgrade.CanBuy()) return;
    // From here IsComplete answers true, which turns a second tap away and lets
    // UpdateSelectorPanel show the mark.
    _building->GetBdData().upgrades.at(_upgradeIndex).complete = true;
    upgrade.Pay();

    UpdateSelectorPanel();
    Inspector_ClickReturn();
    UpdateResourcesHeader();
    Common::PlaySound(buySound);
    // Saved after both the flag and the payment, so the file never holds one without the other.
    SaveGameModule::Instance()->SaveGame();
    // The village screen counts complete upgrades in its progress and in the building's tally.
    villageScreen->UpdateScreen();
}

// Closing from the inspector plays no return animation, so the list's visibility, position and
// opacity are set back by hand.
void Hub_VillageBuildingUpgradesPanel::HidePanel() {
    GetNode().Hide();
    upgradeInspector->Hide();
    selector->Show();
    selector->localPosition.x = 0;
    selector->Require<CanvasGroup>().alpha = 1;
}

}  // namespace merinth
