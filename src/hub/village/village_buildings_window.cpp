/*
 * Lists the village's buildings and leads on from a click: a built one becomes the village
 * screen's active building, an unbuilt one opens the buy panel. Entries find their building by
 * node name, through VillageScreen::GetBuilding. The buy panel remembers its building in _buyVb
 * until the player confirms, and VillageScreen::BuildNextLevel then does the paying and building.
 */
#include "hub/village/village_buildings_window.h"

#include "engine/scene/declare.h"
#include "hub/village/village_captions.h"
#include "hub/village/village_screen.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr int kLevelLabelText = 0;

std::string Tally(int textId, int reached, size_t total) {
    return fmt::format("{}: {} / {}", VELMLocalizator::GetText(textId), reached, total);
}

}  // namespace

COMPONENT(Hub_VillageBuildingsWindow, Component) {
    FIELDS(buildingPanels, buyPanel, villageScreen, availableColor, notAvailableColor);
    OPERATIONS(ShowWindow, UpdateWindow, HideWindow, BuyPanel_ClickBuild);
}

void Hub_VillageBuildingsWindow::OnCreate() {
    // Each handler holds its own copy of the Ref, as the loop variable is gone by the time of a
    // click.
    for (Ref<Node> entry : buildingPanels) SetOnClick(*entry, ".", [this, entry] { SelectBuilding(*entry); });
}

void Hub_VillageBuildingsWindow::ShowWindow() {
    UpdateWindow();
    GetNode().Show();
}

void Hub_VillageBuildingsWindow::UpdateWindow() {
    for (const auto& entry : buildingPanels) UpdateEntry(*entry);
}

void Hub_VillageBuildingsWindow::UpdateEntry(const Node& entry) const {
    const VillageBuilding& building = villageScreen->GetBuilding(entry.name);
    const bool isBuilt = building.IsBuilt();
    SetColor(entry.Child(0), ".", isBuilt ? availableColor : notAvailableColor);
    entry.At("_NotBuild_").SetActive(!isBuilt);
    entry.At("_level").SetActive(isBuilt);
    entry.At("_upgrades").SetActive(isBuilt);
    entry.At("Notification").SetActive(building.CanBuild());
    entry.At("Notification/BuildText").SetActive(!isBuilt);
    entry.At("Notification/UpgradeText").SetActive(isBuilt);
    // An unbuilt building has level -1, for which GetIcon would throw.
    if (!isBuilt) return;

    // Levels count from 0, so level 1 of three is written as 2 / 3.
    SetText(entry, "_level", Tally(kLevelLabelText, building.GetLevel() + 1, building.levels.size()));
    SetText(entry, "_upgrades",
            Tally(kVillageUpgradesText, building.GetTotalUpgradesComplete(), building.upgrades.size()));
    SetSprite(entry, "Icon", building.GetIcon());
}

void Hub_VillageBuildingsWindow::HideWindow() {
    buyPanel->Hide();
    GetNode().Hide();
}

void Hub_VillageBuildingsWindow::SelectBuilding(const Node& entry) {
    VillageBuilding& building = villageScreen->GetBuilding(entry.name);
    // An unbuilt building must not become the active one, because the village screen asks for its
    // current level's icon.
    if (!building.IsBuilt()) return ShowBuyPanel(building);
    villageScreen->SetActiveBuilding(building.ident);
    HideWindow();
}

void Hub_VillageBuildingsWindow::ShowBuyPanel(VillageBuilding& building) {
    _buyVb = building;
    // For an unbuilt building NextLevel is levels[0] too, so the icon and text here belong to the
    // price that ShowBuildOffer writes.
    const VillageBuildingLevel& first = building.levels.front();
    ShowBuildOffer(*buyPanel, building);
    SetSprite(*buyPanel, "Window/IconFrame/Icon", first.icon);
    SetText(*buyPanel, "Window/DescrPanel/_text", first.GetDescr());
    buyPanel->Show();
}

void Hub_VillageBuildingsWindow::BuyPanel_ClickBuild() {
    // BuildNextLevel raises the level at once, so a second tap finds the building built. Without
    // that test CanBuild would answer for the second level, and the tap could buy it.
    if (!_buyVb || _buyVb->IsBuilt() || !_buyVb->CanBuild()) return;
    HideWindow();
    villageScreen->BuildNextLevel(*_buyVb);
}

}  // namespace merinth
