#pragma once

#include "toolkit/ads/ads_provider.h"
#include "toolkit/localisation/text_table.h"

namespace merinth {

/// The game's one door to advertisements: it keeps them loaded, paces them and pays their rewards.
class AdsManager : public Component, public Singleton<AdsManager> {
public:
    /// It may run after its maker is gone: wrap it in WhileAlive.
    using Reward = std::function<void()>;

    void Initialize();

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void LoadInterstitial();
    bool InterstitialIsLoaded() const;
    /// With `likeRewarded`, its closing pays the kept reward.
    void ShowInterstitial(bool likeRewarded);

    void LoadRewarded();
    bool RewardedIsLoaded() const;
    /// The second request and every third after it are served by an interstitial, if one is ready.
    void ShowRewarded(Reward reward);
    /// Prefers a ready interstitial, which pays when it closes.
    void ShowInterstitialLikeRewarded(Reward reward);
    void SendRewardToPlayer();

    void ShowLoadAdUI();
    void HideLoadAdUI();

    Ref<AdsProvider> adsProvider;
    Ref<AdService> service;
    bool Initialized = false;
    /// Switched off, rewards are paid at once.
    bool ShowAds = true;
    int currRewardedStepToInterstitial = 1;
    bool interstitialAutoLoading = true;
    float interstitialAutoLoadingTime = 5;
    bool rewardedAutoLoading = true;
    float rewardedAutoLoadingTime = 5;
    bool allowUseInterstitialWhenRewarded = true;
    int stepsToInterstitial = 2;
    Ref<Node> loadingUI;
    TextId noInternetLocalizID;
    TextId loadAdLocalizID;

private:
    void Update() override;
    bool IsInterstitialsTurn();

    Reward rewardedSuccessActionEvent;
    float _interstitialLoadTimer = 0;
    float _rewardedLoadTimer = 0;
};

}  // namespace merinth
