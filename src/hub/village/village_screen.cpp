/*
 * Runs the village view: it shows one selected building, moves the camera to it, opens its panels
 * and carries out each building purchase. The list window and the improve panel both end in
 * BuildNextLevel, which pays, raises the level, saves and starts the rise; VillageBuildProcess
 * then calls SetActiveBuilding and shows the screen again. The selected building must be a built
 * one, as UpdateScreen reads the icon of its current level.
 */
#include "hub/village/village_screen.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/declare.h"
#include "hub/campaign/campaign_screen.h"
#include "hub/shell/hub_ui.h"
#include "hub/village/village_build_process.h"
#include "hub/village/village_building_upgrades_panel.h"
#include "hub/village/village_camera.h"
#include "hub/village/village_captions.h"
#include "hub/village/village_improve_building_panel.h"
#include "state/goals/global_main_quests.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr int kLevelLabelText = 302, kUsualNameText = 304;
// Written whenever a building gets its first level, so later buildings store the same value again.
constexpr int kLessonDone = 2;

std::string Tally(int textId, int reached, size_t total) {
    return fmt::format("{}: <b>{}/{}</b>", VELMLocalizator::GetText(textId), reached, total);
}

}  // namespace

COMPONENT(VillageScreen, HubScreen) {
    FIELDS(currBuildingIndex, villageBuildings, villageView, villageCamera, buildProcessDustFX);
    OPERATIONS(SetActiveBuilding, ClickNextBuilding, ClickPreviousBuilding, CurrBuildingPanel_ClickInfo,
               CurrBuildingPanel_ClickImprove, CurrBuildingPanel_ClickUpgrades, ShowAllBuyedBuildings);
}

void VillageScreen::ShowScreen() {
    UpdateScreen();
    SwitchView(/*toVillage=*/true);
    HubScreen::ShowScreen();
    Hub().campaignScreen->GetNode().Hide();
    GetNode().Show();
}

void VillageScreen::HideScreen() {
    SwitchView(/*toVillage=*/false);
    HubScreen::HideScreen();
    Hub().campaignScreen->ShowScreen();
    GetNode().Hide();
}

// The village view and the home camera with its header take turns: one side is on while the other
// is off.
void VillageScreen::SwitchView(bool toVillage) {
    villageView->SetActive(toVillage);
    Hub().camera_Home->GetNode().SetActive(!toVillage);
    Hub().headerPanel->SetActive(!toVillage);
}

void VillageScreen::UpdateScreen() {
    const float progress = GetVillageProgress();
    SetText("Header/ButtonRename/_name", GetVillageName());
    SetValue("Header/Progress", progress);
    // The cast drops the fraction, so 2 of 3 reads 66%.
    SetText("Header/Progress/_progress", fmt::format("{}%", static_cast<int>(progress * 100)));

    const VillageBuilding& building = Selected();
    SetSprite("CurrBuildingPanel/IconFrame/Icon", building.GetIcon());
    SetText("CurrBuildingPanel/_name", building.GetName());
    SetText("CurrBuildingPanel/_level", Tally(kLevelLabelText, building.GetLevel() + 1, building.levels.size()));
    SetText("CurrBuildingPanel/_upgrades",
            Tally(kVillageUpgradesText, building.GetTotalUpgradesComplete(), building.upgrades.size()));
    SetActive("CurrBuildingPanel/BUTTONS/ButtonImprove", !building.IsAtLastLevel());
    SetActive("CurrBuildingPanel/BUTTONS/ButtonImprove/Marker", building.CanBuild());
    SetActive("CurrBuildingPanel/BUTTONS/ButtonUpgrades", !building.upgrades.empty());
}

std::string VillageScreen::GetVillageName() {
    const std::string& name = VillageEngine::Instance()->villageName;
    return name.empty() ? VELMLocalizator::GetText(kUsualNameText) : name;
}

float VillageScreen::GetVillageProgress() const {
    // The first building's first level is a gift, and counts on neither side.
    int reached = -1, total = -1;
    for (const auto& building : villageBuildings) {
        // An unbuilt building adds 0, as its level is -1. Take two buildings with three levels and
        // two upgrades each: one at level 1 with one upgrade and one unbuilt give 3 - 1 = 2
        // reached of 10 - 1 = 9, about 22%.
        reached += building->GetLevel() + 1 + building->GetTotalUpgradesComplete();
        total += building->levels.size() + building->upgrades.size();
    }
    return Ratio(reached, total);
}

// Throws on an unknown ident, so a misspelt one cannot quietly select another building.
int VillageScreen::IndexOf(std::string_view ident) const {
    const auto found = std::ranges::find_if(villageBuildings, [&](const auto& each) { return each->ident == ident; });
    if (found == villageBuildings.end()) throw Failure("the village has no building \"{}\"", ident);
    return found - villageBuildings.begin();
}

void VillageScreen::SetActiveBuilding(std::string_view buildingIdent) {
    // The index changes first, because the camera and the screen both follow the selected
    // building.
    currBuildingIndex = IndexOf(buildingIdent);
    LookAt(Selected());
    UpdateScreen();
}

void VillageScreen::LookAt(const VillageBuilding& building) {
    villageCamera->MoveToTargetPosition(building.cameraPosition, building.cameraRotation);
}

// Steps through the list, wrapping at its ends and passing over unbuilt buildings. It stops short
// of a full round, so the current building is never chosen again; when no other is built, the
// selection stays.
void VillageScreen::Browse(int step) {
    const int count = std::ssize(villageBuildings);
    for (int i = 1; i < count; ++i) {
        // Adding count keeps the sum from going negative, where % would give a negative index.
        // With five buildings, index 0 and step -1, the tries are 4, 3, 2 and 1.
        const VillageBuilding& building = *villageBuildings[(currBuildingIndex + count + i * step) % count];
        if (building.IsBuilt()) return SetActiveBuilding(building.ident);
    }
    Log::Info("No Another Buildings");
}

// Covers unbuilt buildings as well, for which ShowModel shows the empty plot.
void VillageScreen::ShowAllBuyedBuildings() {
    for (const auto& building : villageBuildings) building->ShowModel();
}

void VillageScreen::CurrBuildingPanel_ClickInfo() {
    Node& panel = At("[WINDOWS]/InfoPanel");
    SetText(panel, "Window/NameBack/_name", Selected().GetName());
    SetSprite(panel, "Window/IconFrame/_icon", Selected().GetIcon());
    SetText(panel, "Window/IconFrame/_level", BuildingLevelTitle(Selected().GetLevel()));
    SetText(panel, "Window/DescrPanel/_text", Selected().GetDescr(/*fullLevels=*/true));
    panel.Show();
}

void VillageScreen::CurrBuildingPanel_ClickImprove() {
    At("[WINDOWS]/ImprovePanel").Require<Hub_VillageImproveBuildingPanel>().ShowPanel(Selected());
}

void VillageScreen::CurrBuildingPanel_ClickUpgrades() {
    At("[WINDOWS]/UpgradesPanel").Require<Hub_VillageBuildingUpgradesPanel>().ShowPanel(Selected());
}

// Serves both a first building and an improvement. It does not ask CanBuild; the panels do so just
// before they call.
void VillageScreen::BuildNextLevel(VillageBuilding& building) {
    // Paid before the level rises, since NextLevel depends on it: from level 0 this charges
    // levels[1], but after the increase it would charge levels[2].
    building.NextLevel().Pay();
    // Stays hidden until the rise ends, when VillageBuildProcess shows it again.
    GetNode().Hide();
    LookAt(building);

    // Raises the level in VillageEngine's record. A new building goes from -1 to 0, which marks
    // its first level below.
    const int level = ++building.GetBdData().buildingLevel;
    if (level == 0) {
        building.levels.front().onSuccessBuildEvent.Invoke();
        Provider::Instance()->SetCustomVariableValue("tutorial_first_build", kLessonDone);
    }
    GlobalMainQuests::AddQuestProgress_CompleteVillageBuilding(building.ident, level);
    // Saved after the payment, level, lesson and quest progress have all changed, and before the
    // animation, so leaving during the rise loses nothing.
    SaveGameModule::Instance()->SaveGame();
    // Comes after the increase because the animation picks the model by the current level.
    building.Require<VillageBuildProcess>().StartBuildAnimationProcess(*this);
}

}  // namespace merinth
