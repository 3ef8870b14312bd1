/*
 * Adds a one-time rating reward to the daily gift screen. The rating window moves between its
 * pages on timers, since no result comes back from the store page: a wait leads either straight to
 * the reward or to a page that asks the player to confirm first. A saved setting marks the reward
 * as paid, and it also drives the offer's visibility and the screen's marker.
 */
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/declare.h"
#include "hub/gifts/daily_gift_screen.h"
#include "hub/gifts/rate_me.h"
#include "hub/shell/deals.h"
#include "hub/shell/hub_ui.h"
#include "state/ads/reward_offer.h"
#include "state/common.h"
#include "state/items/item_reward.h"
#include "state/player/provider.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {

namespace {

// A different key from the one RateMe uses, so the two rating rewards are paid independently.
constexpr const char* kRatingSetting = "QUEST_RATE_ME";
constexpr int kRewarded = 2;
constexpr float kRatingWait = 4;

bool IsRatingRewarded() {
    return Settings::GetInt(kRatingSetting) == kRewarded;
}

void ReportCheckPanel(const std::string& click) {
    CollectAnalytics::Instance()->LogEvent("rate_us_error_panel", "click", click, true,
                                           CollectAnalytics::CollectType::Infinity);
}

}  // namespace

/// The gift of the day, and a one-time reward for a visit to the store's page.
class GiftsScreen : public DailyGiftScreen {
public:
    void UpdateScreen() override {
        DailyGiftScreen::UpdateScreen();
        content->At("OfferRateMe").SetActive(!IsRatingRewarded());
    }

    // The bool becomes 0 or 1, so an untaken gift and an open rating offer together still count as
    // one.
    int GetMarkerCount() const override { return HaveHelpMarker(); }
    bool HaveHelpMarker() const { return !Provider::Instance()->dailyGiftOfferGet || !IsRatingRewarded(); }

    void GetDailyAdGifts() override {
        // The last argument is the number of gifts left to claim: 1 until today's is taken, then
        // 0.
        OfferRewardForAd(
            *this, [this] { SendDailyGiftToPlayer(); }, Provider::Instance()->dailyGiftOfferGet ? 0 : 1);
    }

    void ShowRateMePanel() {
        SetActive("RATE_ME/Prestart/Window/ButtonCONFIRM/Descr_Android", true);
        SetActive("RATE_ME/Prestart/Window/ButtonCONFIRM/Descr_Ios", false);
        // The page is chosen before the window appears, so the page left from an earlier visit
        // does not show.
        ShowRatingPage("Prestart");
        SetActive("RATE_ME", true);
        // The home camera stays off while the window is open. Leave through HideRateMePanel, which
        // turns it back on.
        Hub().camera_Home->SetEnabled(false);
    }

    void HideRateMePanel() {
        SetActive("RATE_ME", false);
        Hub().camera_Home->SetEnabled(true);
    }

    // Style 0 pays after the wait. Any other style shows "ErrorPanel" first, where both the
    // redirect and the repeat check lead to the same paid ending.
    void ClickBeginRateMe() {
        ShowRatingPage("DelayPanel");
        Restart(waiting,
                Common::Instance()->appReviewStyle == 0 ? CompleteRateMe(kRatingWait) : RateMeErroCheckPanel());
        OpenStorePage();
    }

    void RateMeErrorCheckPanelClickButton(bool withRedirect) {
        ShowRatingPage("DelayPanel");
        Restart(waiting, CompleteRateMe(kRatingWait));
        if (withRedirect) OpenStorePage();
        ReportCheckPanel(withRedirect ? "to_store" : "repeat_check");
    }

    void RateMeErrorCheckPanelClickClose() {
        HideRateMePanel();
        ReportCheckPanel("close_panel");
    }

    std::vector<ItemReward> ratingReward;

private:
    // Turns on the one child with this name and turns off the rest, so page names must match the
    // scene's nodes.
    void ShowRatingPage(std::string_view page) const {
        for (const auto& child : At("RATE_ME").Children()) child->SetActive(child->name == page);
    }

    Routine RateMeErroCheckPanel() {
        co_await Wait(kRatingWait);
        ShowRatingPage("ErrorPanel");
    }

    Routine CompleteRateMe(float delayTime) {
        co_await Wait(delayTime);
        // Closes the window before the check, so it goes away even when the reward was paid
        // earlier.
        HideRateMePanel();
        if (IsRatingRewarded()) co_return;
        // Marked before paying, so a later run stops at the check above. UpdateScreen also needs
        // the mark in order to hide the offer.
        Settings::SetInt(kRatingSetting, kRewarded);
        ShowPopUp(PayRewards(ratingReward));
        UpdateScreen();
        RedrawHomeAndSave();
        CollectAnalytics::Instance()->LogEvent("rate_us", "show_reason", std::string("from_gifts_screen"),
                                               "player_level", std::to_string(Provider::Instance()->playerLevel), true,
                                               CollectAnalytics::CollectType::Infinity);
    }

    // Both ways of starting a wait share this handle.
    RoutineHandle waiting;
};

COMPONENT(GiftsScreen, DailyGiftScreen) {
    FIELDS(ratingReward);
    OPERATIONS(ShowRateMePanel, HideRateMePanel, ClickBeginRateMe, RateMeErrorCheckPanelClickButton,
               RateMeErrorCheckPanelClickClose);
}

}  // namespace merinth
