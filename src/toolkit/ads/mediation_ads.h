/*
 * Implements AdsProvider on top of AdService, in both directions: the public overrides pass
 * requests down, and the private ones receive the service's events. The short forwarders use
 * `manager` directly and rely on AdsManager holding such calls back until Initialized is set.
 */
#pragma once

#include "toolkit/ads/ads_provider.h"

namespace merinth {

/// Drives the AdService on its node, and reports what each impression earned.
class MediationAds : public AdsProvider {
public:
    void Initialize() override;
    /// Bound to the service's `onInitialized`.
    void OnServiceInitialized();

    void LoadBanner() override;
    void ShowBanner() override { manager->SetBannerVisible(true); }
    void HideBanner() override { manager->SetBannerVisible(false); }
    void DestroyBanner() override { manager->DisposeBanner(); }

    void LoadInterstitial() override { manager->Load(AdFormat::Interstitial); }
    void ShowInterstitial(bool likeRewarded) override;
    void OnInterstitialClosed() override;
    // Checks `manager` first, so asking before the service is ready gives false.
    bool InterstitialIsLoaded() const override { return manager && manager->IsReady(AdFormat::Interstitial); }

    void LoadRewarded() override;
    void ShowRewarded() override;
    void SendRewardToPlayer() override;
    bool RewardedIsLoaded() const override { return manager && manager->IsReady(AdFormat::Rewarded); }
    void OnRewardedClosed() override;

private:
    void OnAdLoaded(AdFormat format) override;
    void OnAdFailed(AdFormat format, std::string_view error) override;
    void OnAdImpression(AdFormat format, const AdImpression& impression) override;
    // Completion is what earns the reward of a rewarded ad; closing it merely hides the loading
    // panel.
    void OnAdCompleted() override { SendRewardToPlayer(); }
    void OnAdClosed(AdFormat format) override;

    /// Empty until the service is ready.
    Ref<AdService> manager;
    // Tells OnInterstitialClosed whether the interstitial last requested owes the player a reward.
    bool interstitialLikeRewarded = false;
};

}  // namespace merinth
