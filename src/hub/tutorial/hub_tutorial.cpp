/*
 * Leads a new player through three separate tutorials: starting the first level, changing the akt,
 * and putting up a first building. Start launches those whose stored value is pending, and button
 * clicks then call the numbered steps. The first two move pointers over the real screens and use a
 * flag to ignore clicks made outside the tutorial. The building one has its own window of pages
 * and drives the village screen from its overlay buttons.
 */
#include "hub/tutorial/hub_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "hub/campaign/campaign_screen.h"
#include "hub/campaign/level_selector_screen.h"
#include "hub/shell/hub_ui.h"
#include "hub/village/village_buildings_window.h"
#include "state/items/bag.h"
#include "state/player/provider.h"

namespace merinth {

COMPONENT(HubTutorial, Component) {
    FIELDS(tutorialUI);
    OPERATIONS(FirstTutorial_1_ClickPlayButton, FirstTutorial_2_ClickLevelButton, FirstTutorial_3_ClickStartLevel,
               AktTutorial_1_ClickAktButton, StartFirstBuildTutorial, FirstBuild_1_ClickNext, FirstBuild_2_ClickNext,
               FirstBuild_3_ClickNext, FirstBuild_4_ClickBuildingsList, FirstBuild_5_ClickFlag, FirstBuild_6_ClickBuy,
               FirstBuild_8_ClickNext, FirstBuild_9_ClickEnd);
}

/// Keeps a button of the tutorial's overlay on top of the real one that it stands in for.
class TutorialStandIn : public Component {
public:
    Ref<Node> target;

private:
    void LateUpdate() override {
        if (!IsVisible(*target)) return;
        Require<RectTransform>().size = LocalRect(*target).Size();
        MoveToScreenPoint(GetNode(), ScreenRect(*target).Center());
    }
};

COMPONENT(TutorialStandIn, Component) {
    FIELDS(target);
}

namespace {

constexpr const char* kFirstPlay = "TUTORIAL_FirstHubTutor";
constexpr const char* kChangeAkt = "TUTORIAL_ChangeAktHubTutor";
constexpr const char* kFirstBuild = "tutorial_first_build";
// A tutorial starts on exactly this value, so one that has never been set to pending does not run.
constexpr int kPending = 1;
constexpr int kDone = 2;

constexpr Seconds kBeforeFirstBuild{0.5f};
constexpr Seconds kBuildingRises{2.8f};
constexpr int kGoldForFlag = 6500;
constexpr int kFlagEntry = 2;
constexpr int kVillagePage = 2;

Node& SecondAktPointer() {
    return Hub().levelSelectorScreen->paginationContent->At("1_2/ClickHelper");
}

}  // namespace

void HubTutorial::StartFirstTutorial() {
    // Must be set before PointAt, which does nothing while the flag is off.
    _firstTutorialProcess = true;
    PointAt(Pointer::Play);
}

void HubTutorial::FirstTutorial_1_ClickPlayButton() {
    PointAt(Pointer::Level);
}

void HubTutorial::FirstTutorial_2_ClickLevelButton() {
    PointAt(Pointer::Start);
}

void HubTutorial::FirstTutorial_3_ClickStartLevel() {
    // The pointers are cleared while the flag is still on; after the exchange below, PointAt would
    // return early and leave the last one showing.
    PointAt(Pointer::None);
    if (std::exchange(_firstTutorialProcess, false)) Settings::SetInt(kFirstPlay, kDone);
}

void HubTutorial::StartChangeAktTutorial() {
    _changeAktTutorialProcess = true;
    SecondAktPointer().Show();
}

void HubTutorial::AktTutorial_1_ClickAktButton() {
    // Clears the flag as it tests it, so the step takes effect once and later clicks on the same
    // button pass through.
    if (!std::exchange(_changeAktTutorialProcess, false)) return;
    SecondAktPointer().Hide();
    Settings::SetInt(kChangeAkt, kDone);
}

Routine HubTutorial::StartFirstBuildTutorial() {
    co_await Wait(kBeforeFirstBuild);
    Window().Show();
    Bag::Instance()->AddGold(kGoldForFlag);
    // Marked as done when the window opens and not at the last step, so a later Start that finds
    // this value neither repeats the tutorial nor grants the gold again.
    Provider::Instance()->SetCustomVariableValue(kFirstBuild, kDone);
}

void HubTutorial::FirstBuild_1_ClickNext() {
    ShowPage(1);
}

void HubTutorial::FirstBuild_2_ClickNext() {
    // The village screen is opened first, because the following steps look up its buildings
    // window.
    Hub().OpenScreen("VILLAGE");
    ShowPage(kVillagePage);
    Trigger("3");
}

void HubTutorial::FirstBuild_4_ClickBuildingsList() {
    Trigger("ToEmpty");
    Buildings().ShowWindow();
    Window().Child(kVillagePage).At("ButtonFlag").Show();
}

void HubTutorial::FirstBuild_5_ClickFlag() {
    // Selects the third entry of the list, as panels count from 0. The overlay then swaps its flag
    // button for the buy button.
    Buildings().SelectBuilding(*Buildings().buildingPanels.at(kFlagEntry));
    Window().Child(kVillagePage).At("ButtonFlag").Hide();
    Window().Child(kVillagePage).At("ButtonBuy").Show();
}

void HubTutorial::FirstBuild_6_ClickBuy() {
    Window().Child(kVillagePage).At("ButtonBuy").Hide();
    // Started alongside the purchase: the routine waits 2.8 seconds on its own, so the text
    // follows the build without holding up this click.
    Run(FirstBuild_7_ShowTextPanel());
    Buildings().BuyPanel_ClickBuild();
}

Routine HubTutorial::FirstBuild_7_ShowTextPanel() {
    co_await Wait(kBuildingRises);
    Trigger("7");
}

void HubTutorial::FirstBuild_9_ClickEnd() {
    Hub().menuPanel->At("ButtonEVENTS/FocusHighlight").Show();
    Window().Hide();
    Hub().ScreenNamed("VILLAGE")->HideScreen();
}

// The three checks are independent, so more than one tutorial can start together.
void HubTutorial::Start() {
    if (Settings::GetInt(kFirstPlay) == kPending) StartFirstTutorial();
    if (Settings::GetInt(kChangeAkt) == kPending) StartChangeAktTutorial();
    if (Provider::Instance()->GetCustomVariableValue(kFirstBuild) == kPending) Run(StartFirstBuildTutorial());
}

// Sets all three pointers on each call, so at most one is lit, and None turns them all off.
void HubTutorial::PointAt(Pointer pointer) {
    if (!_firstTutorialProcess) return;
    const LevelSelectorScreen& selector = *Hub().levelSelectorScreen;
    Hub().campaignScreen->SetActive("ButtonPLAY/ClickHelper", pointer == Pointer::Play);
    selector.mapsContent->At("1_1/1/ClickHelper").SetActive(pointer == Pointer::Level);
    selector.preStartPanel->At("Back/ButtonSTART/ClickHelper").SetActive(pointer == Pointer::Start);
}

void HubTutorial::ShowPage(int index) const {
    // Pages go by their place among the window's children, so reordering them in the scene changes
    // which page a step shows.
    for (const Ref<Node>& page : Window().Children()) page->SetActive(page->SiblingIndex() == index);
}

void HubTutorial::Trigger(const std::string& state) const {
    Window().Require<Animator>().SetTrigger(state);
}

Hub_VillageBuildingsWindow& HubTutorial::Buildings() {
    return Hub().ScreenNamed("VILLAGE")->At("[WINDOWS]/BuildingsList").Require<Hub_VillageBuildingsWindow>();
}

}  // namespace merinth
