/*
 * Connects AdsManager to the AdService: requests go down to the service, and its listener
 * callbacks come back as rewards, panel changes and revenue reports. Initialize starts the
 * service, and OnServiceInitialized fills `manager` and opens AdsManager's gate. A rewarded ad
 * pays on completion, whereas an interstitial pays on closing, and then just when it was shown in
 * place of a rewarded one.
 */
#include "toolkit/ads/mediation_ads.h"

#include "engine/scene/declare.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {

COMPONENT(MediationAds, AdsProvider) {
    OPERATIONS(OnServiceInitialized);
}

namespace {

constexpr std::string_view kNetworkPrefix = "Mediation_";
/// The profile keeps revenue to five decimals.
constexpr double kRevenueSteps = 1e5;

}  // namespace

void MediationAds::Initialize() {
    Require<AdService>().Initialize();
}

void MediationAds::OnServiceInitialized() {
    manager = Require<AdService>();
    manager->listener = this;
    manager->allowInterstitialsForVideo = true;
    manager->isMuted = true;
    // Set after `manager` is filled, because this flag lets through banner and interstitial calls
    // that use `manager` without checking it.
    AdsManager::Instance()->Initialized = true;
    Log::Info("[MediationAds] Initialized");
}

void MediationAds::LoadBanner() {
    manager->CreateBanner();
    ShowBanner();
}

void MediationAds::ShowInterstitial(bool likeRewarded) {
    // Stored on every call, since the closing callback carries no such flag; a plain interstitial
    // thus clears what an earlier rewarded-like one left.
    interstitialLikeRewarded = likeRewarded;
    if (InterstitialIsLoaded()) return manager->Show(AdFormat::Interstitial);
    LoadInterstitial();
    if (likeRewarded) AdsManager::Instance()->ShowLoadAdUI();
}

void MediationAds::OnInterstitialClosed() {
    Log::Info("Interstitial_AdClosed");
    if (interstitialLikeRewarded) AdsManager::Instance()->SendRewardToPlayer();
}

void MediationAds::LoadRewarded() {
    // AdsManager passes ShowRewarded on even before the service is ready, so this can be reached
    // with `manager` still empty. The request is then dropped, and AdsManager's automatic loading
    // can make up for it later.
    if (manager) manager->Load(AdFormat::Rewarded);
}

void MediationAds::ShowRewarded() {
    if (RewardedIsLoaded()) return manager->Show(AdFormat::Rewarded);
    // The panel goes up before the load is requested, because OnAdLoaded takes an active panel as
    // the sign that the player is waiting.
    AdsManager::Instance()->ShowLoadAdUI();
    LoadRewarded();
}

void MediationAds::SendRewardToPlayer() {
    Log::Info("Rewarded_Send");
    AdsManager::Instance()->SendRewardToPlayer();
}

void MediationAds::OnRewardedClosed() {
    Log::Info("Rewarded_AdClosed");
    AdsManager::Instance()->HideLoadAdUI();
}

void MediationAds::OnAdLoaded(AdFormat format) {
    Log::Info("{}_AdLoaded", ToText(format));
    // An ad loaded in the background stays in stock; it plays at once just when the loading panel
    // is up. The panel stays until OnRewardedClosed hides it.
    if (format == AdFormat::Rewarded && AdsManager::Instance()->loadingUI->IsActive()) manager->Show(format);
}

void MediationAds::OnAdFailed(AdFormat format, std::string_view error) {
    Log::Info("[X] {}_AdFailed: {}", ToText(format), error);
}

void MediationAds::OnAdImpression(AdFormat format, const AdImpression& impression) {
    Log::Info("{}_AdImpression", ToText(format));
    // Leaves before the counters too, so "Watched Ads" counts impressions with a known price.
    if (impression.isPriceUndisclosed) return;

    using enum CollectAnalytics::AttributeType;
    // The price is per thousand impressions: 3.456789 gives 0.003456789 for this one. The revenue
    // event carries that figure in full, while the "Ads Revenue" counter adds it rounded to
    // 0.00346.
    const double revenue = impression.costPerThousand / 1000;
    const std::string& placement = format == AdFormat::Rewarded ? impression.sourceUnitId : impression.identifier;
    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    analytics.AdRevenueLogEvent({std::string(kNetworkPrefix) + impression.network, revenue, "USD", placement, format});
    analytics.LogUserCustomAttribute("Watched Ads", 1, CounterInt);
    analytics.LogUserCustomAttribute("Ads Revenue", float(RoundToInt(revenue * kRevenueSteps) / kRevenueSteps),
                                     CounterFloat);
}

void MediationAds::OnAdClosed(AdFormat format) {
    if (format == AdFormat::Rewarded)
        OnRewardedClosed();
    else
        OnInterstitialClosed();
}

}  // namespace merinth
