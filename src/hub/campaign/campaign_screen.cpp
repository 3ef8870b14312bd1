/*
 * Draws the home screen from the state kept elsewhere: badges from the hub's counts and from
 * Provider's timers, the market button from the village, and the strip from the current main
 * quest. UpdateScreen does the whole redraw and can be repeated at will, as it changes no game
 * state. The tester's reward is the one path here that pays anything out, and it redraws
 * afterwards.
 */
#include "hub/campaign/campaign_screen.h"

#include "engine/scene/declare.h"
#include "hub/campaign/level_selector_screen.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/universal_reward_popup.h"
#include "state/ads/reward_offer.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/goals/global_main_quests.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "state/startup/application_common_data.h"
#include "state/village/village_engine.h"
#include "toolkit/behaviours/ping_pong_color.h"
#include "toolkit/console/debugger_engine.h"

namespace merinth {

COMPONENT(CampaignScreen, HubScreen) {
    FIELDS(globalMainQuestPanel, dailyMarker, questsMarker, blackMarketMarker, rouletteMarker, giftsMarker);
    OPERATIONS(ButtonPlay, TestAd_Show, TestAd_Reward);
}

constexpr int kLevelsForNewYearOffer = 4;
constexpr int kTestAdGold = 100;

void CampaignScreen::ShowScreen() {
    // Drawn before it is shown, so the old badges are not seen.
    UpdateScreen();
    GetNode().Show();
}

void CampaignScreen::UpdateScreen() {
    dailyMarker->SetActive(Hub().MarkerCountOf("DAILY") > 0);
    questsMarker->SetActive(Hub().MarkerCountOf("QUESTS") > 0);
    giftsMarker->SetActive(Hub().MarkerCountOf("GIFTS") > 0);
    // Lit when the timer for the advertisement has run down or a ticket is in the bag; either is
    // enough.
    rouletteMarker->SetActive(Provider::Instance()->lotteryTickerRestoreTimeAd <= 0 ||
                              Bag::Instance()->GetItemCount("lotteryTicket") > 0);
    UpdateBlackMarket();
    UpdateMainQuest();
    // This only ever switches the button on. Outside the dates, or below four completed levels, it
    // stays as the scene has it.
    if (Common::IsNewYearDate() && BD::Instance()->GetCampaignLevelCompleteCount() >= kLevelsForNewYearOffer)
        SetActive("ButtonNewYearOffer", true);
    const Ref<DebuggerEngine>& console = Common::Instance()->applicationCommonData->velmDebugger;
    SetActive("ButtonTestAd", console && console->IsStarted());
}

void CampaignScreen::ButtonPlay() {
    Hub().levelSelectorScreen->ShowScreen();
}

void CampaignScreen::TestAd_Show() {
    OfferRewardForAd(*this, [this] { TestAd_Reward(); });
}

void CampaignScreen::TestAd_Reward() {
    Bag::Instance()->AddGold(kTestAdGold);
    // The gold is added first, so this screen and the menu are redrawn from the new state before
    // the popup opens.
    UpdateScreen();
    Hub().UpdateMenuMarkers();
    Hub().universalRewardPopup->Show({{Common::Instance()->goldItem, 0, kTestAdGold}});
}

void CampaignScreen::UpdateBlackMarket() {
    const bool isBuilt = VillageEngine::Instance()->CheckBuildingLevel("market", 0);
    SetInteractable("Menu/ButtonBlackMarket", isBuilt);
    SetActive("Menu/ButtonBlackMarket/Icon", isBuilt);
    SetActive("Menu/ButtonBlackMarket/LockIcon", !isBuilt);
    // An unbuilt market never shows the badge, even if its refresh time has run out.
    blackMarketMarker->SetActive(isBuilt && Provider::Instance()->blackMarketRefreshTimeMAIN <= 0);
}

void CampaignScreen::UpdateMainQuest() {
    Node& strip = *globalMainQuestPanel;
    const GlobalMainQuest* quest = GlobalMainQuests::Instance()->GetCurrentQuest();
    if (!quest) return strip.Hide();

    // Clamped because progress can pass its target: 12 of 10 still fills the bar just once and
    // reads 100%. With 3 of 8 the bar stands at 0.375 and the text, which drops the fraction,
    // reads 37%.
    const float progress = Clamp01(Ratio(quest->currProgress, quest->targetProgress));
    SetValue(strip, "Slider", progress);
    SetSprite(strip, "_icon", quest->GetQuestIcon());
    SetText(strip, "_name", quest->GetQuestName());
    SetText(strip, "_percent", fmt::format("{}%", CutToInt(progress * 100)));

    PingPongColor& pulse = strip.At("Slider/Fill").Require<PingPongColor>();
    pulse.SetEnabled(quest->QuestIsComplete());
    // Puts the fill back to its starting colour, so a pulse that has just been switched off does
    // not leave it at a shade in between.
    SetColor(strip, "Slider/Fill", pulse.startColor);
}

}  // namespace merinth
