/*
 * Plays the part of an advertising network with cards from the game's own scene. Load makes a
 * format ready after a short wait, Show uses that readiness up and starts a countdown, LateUpdate
 * runs it down in real time while holding the game's time scale at 0, and Close restores the scale
 * and tells the listener. The banner is separate: a routine turns its tips while it is visible.
 * Cards and banner draw on the same running tip number.
 */
#include "engine/platform/services/tip_card_ads.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace merinth {

COMPONENT(TipCardAds, AdService) {
    FIELDS(card, banner, loadTime, interstitialTime, rewardedTime, bannerTipTime);
    OPERATIONS(Close);
}

namespace {

void ShowTip(const Node& holder, int number) {
    const Node& tips = holder.At("Tips");
    // The remainder lets the number grow without limit: with 4 tips, number 6 shows the tip at
    // index 2 and hides the others.
    for (const auto& tip : tips.Children()) tip->SetActive(tip->SiblingIndex() == number % tips.ChildCount());
}

}  // namespace

void TipCardAds::Initialize() {
    // A random start keeps each run from opening with the same tip.
    nextTip = Random::Cosmetic().Range(0, card->At("Tips").ChildCount());
    onInitialized.Invoke();
}

void TipCardAds::Load(AdFormat format) {
    // A format that is ready or already loading is left alone, so repeated calls start one timer
    // and give one OnAdLoaded.
    if (IsReady(format) || !loading.insert(format).second) return;
    AfterReal(loadTime, [this, format] {
        loading.erase(format);
        ready.insert(format);
        listener->OnAdLoaded(format);
    });
}

void TipCardAds::Show(AdFormat format) {
    if (showing) return listener->OnAdFailed(format, "another card is showing");
    if (!ready.erase(format)) return listener->OnAdFailed(format, "no card is loaded");

    // This must be set before Duration is called, as Duration picks the rewarded or the
    // interstitial time by it.
    showing = format;
    secondsLeft = Duration();
    ShowTip(*card, nextTip++);
    DrawCountdown();
    card->Show();
    listener->OnAdImpression(format, {.isPriceUndisclosed = true, .network = "TipCards"});
}

void TipCardAds::Close() {
    if (!showing) return;
    // Cleared before the listener is called, so that a new card can be shown from within
    // OnAdClosed.
    const AdFormat format = *std::exchange(showing, std::nullopt);
    card->Hide();
    // Zero means that no running scale was taken while the card was up, so there is nothing to
    // give back.
    if (heldTimeScale != 0) Time::SetScale(std::exchange(heldTimeScale, 0));
    if (format == AdFormat::Rewarded && secondsLeft <= 0) Guarded(this, [&] { listener->OnAdCompleted(); });
    listener->OnAdClosed(format);
}

void TipCardAds::SetBannerVisible(bool isVisible) {
    if (!hasBanner) return;
    banner->SetActive(isVisible);
    // The old routine is stopped even when the banner is to be shown, or a second call with true
    // would leave two routines turning the tips.
    Stop(bannerTurning);
    if (isVisible) bannerTurning = Run(TurnBannerTips());
}

void TipCardAds::DisposeBanner() {
    SetBannerVisible(false);
    hasBanner = false;
}

// The time scale is taken every frame, because the game may set it after asking for the card.
void TipCardAds::LateUpdate() {
    if (!showing) return;
    // A zero is not kept, since it is normally the one set below in the frame before. If the game
    // sets 0.5 behind the card, this frame stores 0.5 and puts 0 back, and Close then restores
    // 0.5.
    if (Time::Scale() != 0) heldTimeScale = Time::Scale();
    Time::SetScale(0);
    secondsLeft -= Time::UnscaledDelta();
    DrawCountdown();
}

void TipCardAds::DrawCountdown() const {
    const bool isOver = secondsLeft <= 0;
    const bool isRewarded = showing == AdFormat::Rewarded;
    SetText(*card, "Countdown", CeilToInt(secondsLeft));
    SetValue(*card, "Countdown/Ring", Ratio(secondsLeft, Duration()));
    card->At("Countdown").SetActive(!isOver);
    // Only a rewarded card can be closed early, and it then earns nothing. An interstitial has no
    // button until its countdown is over.
    card->At("ButtonClose").SetActive(isRewarded && !isOver);
    card->At("RewardHint").SetActive(isRewarded && !isOver);
    card->At("ButtonDone").SetActive(isOver);
    card->At("ButtonDone/Label").SetActive(!isRewarded);
    card->At("ButtonDone/RewardLabel").SetActive(isRewarded);
}

Routine TipCardAds::TurnBannerTips() {
    while (true) {
        ShowTip(*banner, nextTip++);
        co_await WaitReal(bannerTipTime);
    }
}

}  // namespace merinth
