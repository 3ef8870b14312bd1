/*
 * Lets AdsManager work with a provider that has no network behind it: requests vanish, and both
 * readiness queries answer false, so no ad counts as loaded.
 */
#pragma once

#include "engine/platform/services/ad_service.h"

namespace merinth {

/// What AdsManager asks of an advertisement network. The base does nothing.
class AdsProvider : public AdListener {
public:
    virtual void Initialize() {}
    virtual void LoadBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    virtual void LoadInterstitial() {}
    virtual void ShowInterstitial(bool /*likeRewarded*/) {}
    virtual void OnInterstitialClosed() {}
    virtual bool InterstitialIsLoaded() const { return false; }
    virtual void LoadRewarded() {}
    // An override must see to it that AdsManager::SendRewardToPlayer is called, or the kept reward
    // stays unpaid.
    virtual void ShowRewarded() {}
    virtual void SendRewardToPlayer() {}
    virtual bool RewardedIsLoaded() const { return false; }
    virtual void OnRewardedClosed() {}
};

}  // namespace merinth
