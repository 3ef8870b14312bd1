/*
 * Runs a star-rating window in three pages: choosing stars, a short wait, and the reward. The
 * chosen estimate and the reason for asking are stored in the widget, because the report is sent
 * only after the wait. A saved setting keeps a rewarded player from being asked again.
 */
#include "hub/gifts/rate_me.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "state/startup/application_common_data.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {
namespace {

constexpr const char* kRatingSetting = "RATE_ME";
// A refusal is recorded but does not stop the window from opening later; only kRewarded does.
constexpr int kRefused = 1, kRewarded = 2;

}  // namespace

COMPONENT(RateMe, Widget) {
    FIELDS(rateMePanel, delayPanel, rewardPanel, starsContainer, buttonRate, estimate, showReason);
    OPERATIONS(ShowRateMePanel, ClickOnStar, ConfirmRateAndroid, ConfirmRateIOS, RejectRate);
}

void OpenStorePage() {
    if (const std::string address = ApplicationCommonData::GetCurrentStoreURL(); !address.empty())
        Device::OpenUrl(address);
}

void RateMe::ShowRateMePanel(const std::string& reason) {
    if (Settings::GetInt(kRatingSetting) == kRewarded) return;
    showReason = reason;
    // Zero clears the stars of an earlier visit and disables the rate button.
    ClickOnStar(0);
    const Node& window = rateMePanel->At("Window");
    window.At("StarsBack").Show();
    window.At("Button_Rate_Android").Show();
    window.At("Button_Rate_iOS").Hide();
    ShowPage(rateMePanel);
    GetNode().Show();
}

void RateMe::ShowPage(const Ref<Node>& page) const {
    // Exactly one of the three pages is on, which ConfirmRateAndroid relies on.
    for (const Ref<Node>& each : {rateMePanel, delayPanel, rewardPanel}) each->SetActive(each == page);
}

void RateMe::ClickOnStar(int index) {
    estimate = index;
    // A rating of 3 lights the stars at positions 0, 1 and 2.
    for (const auto& star : starsContainer->Children()) star->Child(0).SetActive(star->SiblingIndex() < index);
    SetInteractable(*buttonRate, ".", index > 0);
}

void RateMe::ConfirmRateAndroid() {
    // Once the delay page is up, rateMePanel is inactive, so further taps cannot start a second
    // reward.
    if (estimate <= 0 || !rateMePanel->IsActive()) return;
    // Only 4 or 5 stars lead to the store. Lower ratings go straight to the wait and earn the same
    // reward.
    if (estimate >= 4) OpenStorePage();
    Run(ShowRewardPanel());
}

Routine RateMe::ShowRewardPanel() {
    ShowPage(delayPanel);
    // If the wait does not finish, nothing is paid and the setting stays as it was.
    co_await Wait(4.f);
    ShowPage(rewardPanel);
    Bag::Instance()->AddDiamonds(50);
    Provider::Instance()->AddEnergy(30);
    SaveGameModule::Instance()->SaveGame();
    Settings::SetInt(kRatingSetting, kRewarded);
    Report(estimate);
}

void RateMe::RejectRate() {
    GetNode().Hide();
    Settings::SetInt(kRatingSetting, kRefused);
    // Zero stands for a refusal. It cannot be mistaken for a rating, since confirming needs at
    // least one star.
    Report(0);
}

void RateMe::Report(int result) const {
    CollectAnalytics::Instance()->LogEvent("rate_us", "show_reason", showReason, "rate_result", result, true,
                                           CollectAnalytics::CollectType::Infinity);
}

}  // namespace merinth
