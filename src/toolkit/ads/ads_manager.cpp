/*
 * Stands between the game's ad requests and the AdsProvider. Initialize merely starts the
 * provider; Initialized is turned on later, by the provider once its service is ready, and until
 * then banner and interstitial calls are dropped here. A rewarded request keeps its callback in
 * rewardedSuccessActionEvent, and the provider comes back through SendRewardToPlayer to pay it.
 * Meanwhile Update tops up both full-screen formats on separate timers.
 */
#include "toolkit/ads/ads_manager.h"

#include "engine/scene/declare.h"
#include "engine/ui/widget.h"
#include "toolkit/behaviours/timers.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(AdsProvider, AdListener) {}

COMPONENT(AdsManager, Component) {
    FIELDS(adsProvider, service, Initialized, ShowAds, currRewardedStepToInterstitial, interstitialAutoLoading,
           interstitialAutoLoadingTime, rewardedAutoLoading, rewardedAutoLoadingTime, allowUseInterstitialWhenRewarded,
           stepsToInterstitial, loadingUI, noInternetLocalizID, loadAdLocalizID);
    OPERATIONS(LoadBanner, ShowBanner, HideBanner, DestroyBanner, ShowInterstitial, ShowLoadAdUI, HideLoadAdUI);
}

void AdsManager::Initialize() {
    // With ads switched off the provider is not started at all, so Initialized is not set through
    // it.
    if (Initialized || !ShowAds) return;
    _interstitialLoadTimer = interstitialAutoLoadingTime;
    _rewardedLoadTimer = rewardedAutoLoadingTime;
    adsProvider->GetNode().Show();
    adsProvider->Initialize();
}

void AdsManager::LoadBanner() {
    if (Initialized) adsProvider->LoadBanner();
}

void AdsManager::ShowBanner() {
    if (Initialized && ShowAds) adsProvider->ShowBanner();
}

void AdsManager::HideBanner() {
    // ShowAds is not asked here, so a banner that is already up can still be taken down after ads
    // are switched off.
    if (Initialized) adsProvider->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (Initialized) adsProvider->DestroyBanner();
}

void AdsManager::LoadInterstitial() {
    if (Initialized) adsProvider->LoadInterstitial();
}

bool AdsManager::InterstitialIsLoaded() const {
    return Initialized && adsProvider->InterstitialIsLoaded();
}

void AdsManager::ShowInterstitial(bool likeRewarded) {
    if (Initialized && ShowAds) adsProvider->ShowInterstitial(likeRewarded);
}

void AdsManager::LoadRewarded() {
    if (Initialized && ShowAds) adsProvider->LoadRewarded();
}

bool AdsManager::RewardedIsLoaded() const {
    return Initialized && adsProvider->RewardedIsLoaded();
}

void AdsManager::ShowRewarded(Reward reward) {
    // Kept before anything is shown, because SendRewardToPlayer reads it from here when the ad
    // reports back.
    rewardedSuccessActionEvent = reward;
    // The turn is asked before readiness, so the request counts even when no interstitial is
    // loaded; a turn that comes up then is spent on a rewarded ad. Initialized is not checked for
    // the last branch, so the provider can put up the loading panel while its service is still
    // starting.
    if (!ShowAds)
        reward();
    else if (IsInterstitialsTurn() && InterstitialIsLoaded())
        ShowInterstitial(/*likeRewarded=*/true);
    else
        adsProvider->ShowRewarded();
}

void AdsManager::ShowInterstitialLikeRewarded(Reward reward) {
    // Falling back with ads on lets ShowRewarded count the request towards the interstitial's
    // turn; an interstitial shown directly below is not counted.
    if (!ShowAds || !InterstitialIsLoaded()) return ShowRewarded(std::move(reward));
    rewardedSuccessActionEvent = std::move(reward);
    ShowInterstitial(/*likeRewarded=*/true);
}

void AdsManager::SendRewardToPlayer() {
    // A copy, because the reward may itself ask for the next one.
    const Reward reward = rewardedSuccessActionEvent;
    if (!reward) return Log::Info("[X] NO REWARD ACTION EVENT");
    reward();
    Log::Info("SEND REWARD FOR ADS");
}

void AdsManager::ShowLoadAdUI() {
    // Online, the panel runs its timer, which HideLoadAdUI stops again; offline, nothing can
    // arrive, so the player gets the abort button instead.
    const bool isOnline = service->IsReachable();
    SetText(*loadingUI, "Text", VELMLocalizator::GetText(isOnline ? loadAdLocalizID : noInternetLocalizID));
    if (isOnline)
        loadingUI->Require<Timer>().StartTimer();
    else
        loadingUI->At("ButtonABORT").Show();
    loadingUI->Show();
}

void AdsManager::HideLoadAdUI() {
    loadingUI->Require<Timer>().StopTimer();
    loadingUI->Hide();
}

void AdsManager::Update() {
    if (!Initialized) return;
    // Unscaled time keeps the timers independent of the game's time scale. The timer restarts
    // whether or not a load was needed, so with the default of 5 readiness is looked at about
    // every five seconds.
    if (interstitialAutoLoading && HasRunOut(_interstitialLoadTimer, Time::UnscaledDelta())) {
        if (!InterstitialIsLoaded()) LoadInterstitial();
        _interstitialLoadTimer = interstitialAutoLoadingTime;
    }
    if (rewardedAutoLoading && HasRunOut(_rewardedLoadTimer, Time::UnscaledDelta())) {
        if (!RewardedIsLoaded()) LoadRewarded();
        _rewardedLoadTimer = rewardedAutoLoadingTime;
    }
}

/// Counts the request.
bool AdsManager::IsInterstitialsTurn() {
    if (!allowUseInterstitialWhenRewarded) return false;
    // With the defaults the count starts at 1 and the threshold is 2. The first request makes it
    // 2, the second takes the turn and resets it to 0, the third and fourth bring it back to 2,
    // and the fifth takes the next turn.
    const bool isItsTurn = currRewardedStepToInterstitial >= stepsToInterstitial;
    currRewardedStepToInterstitial = isItsTurn ? 0 : currRewardedStepToInterstitial + 1;
    return isItsTurn;
}

}  // namespace merinth
