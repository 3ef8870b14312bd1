#pragma once

#include "engine/platform/services/ad_service.h"

namespace merinth {

/// Shows the game's own tip cards where a network's advertisements would be. Game time stands still behind a card.
class TipCardAds : public AdService {
public:
    /// Tip cards track nobody, so there is nothing to ask.
    void RequestTrackingConsent(std::function<void()> onAnswer) override { onAnswer(); }
    void Initialize() override;
    bool IsReachable() const override { return true; }

    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override { return ready.contains(format); }
    void Show(AdFormat format) override;
    /// Bound to the card's buttons. A rewarded card is completed only when its countdown is over.
    void Close();

    void CreateBanner() override { hasBanner = true; }
    void SetBannerVisible(bool isVisible) override;
    void DisposeBanner() override;

    /// Holds "Tips", "Countdown", "Countdown/Ring", "ButtonClose", "ButtonDone" and its two labels, and "RewardHint".
    Ref<Node> card;
    /// Holds "Tips".
    Ref<Node> banner;
    // Real seconds.
    float loadTime = 0.4f;
    float interstitialTime = 3;
    float rewardedTime = 5;
    float bannerTipTime = 20;

private:
    void LateUpdate() override;
    void DrawCountdown() const;
    float Duration() const { return showing == AdFormat::Rewarded ? rewardedTime : interstitialTime; }
    Routine TurnBannerTips();

    std::set<AdFormat> loading;
    std::set<AdFormat> ready;
    std::optional<AdFormat> showing;
    float secondsLeft = 0;
    /// What the game last asked for while a card held it at 0.
    float heldTimeScale = 0;
    int nextTip = 0;
    bool hasBanner = false;
    RoutineHandle bannerTurning;
};

}  // namespace merinth
