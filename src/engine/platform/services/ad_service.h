#pragma once

#include "engine/scene/component.h"

namespace merinth {

enum class AdFormat { Interstitial, Rewarded };

struct AdImpression {
    bool isPriceUndisclosed = true;
    /// US dollars for a thousand impressions.
    double costPerThousand = 0;
    std::string network;
    std::string identifier;
    std::string sourceUnitId;
};

/// Hears what becomes of full-screen advertisements.
class AdListener : public Component {
public:
    virtual void OnAdLoaded(AdFormat /*format*/) {}
    /// It failed to load or to show.
    virtual void OnAdFailed(AdFormat /*format*/, std::string_view /*error*/) {}
    virtual void OnAdImpression(AdFormat /*format*/, const AdImpression& /*impression*/) {}
    /// A rewarded advertisement was watched to its end. It comes before OnAdClosed.
    virtual void OnAdCompleted() {}
    virtual void OnAdClosed(AdFormat /*format*/) {}
};

/// A source of advertisements.
class AdService : public Component {
public:
    /// `onAnswer` runs once the player or the system has answered, whichever way.
    virtual void RequestTrackingConsent(std::function<void()> onAnswer) = 0;
    /// Raises `onInitialized` when it is ready.
    virtual void Initialize() = 0;
    /// Whether its advertisements can be reached at all from this device now.
    virtual bool IsReachable() const = 0;

    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

    /// The banner stands at the bottom centre. Showing one that was not created does nothing.
    virtual void CreateBanner() = 0;
    virtual void SetBannerVisible(bool isVisible) = 0;
    virtual void DisposeBanner() = 0;

    Event<> onInitialized;
    Ref<AdListener> listener;
    bool allowInterstitialsForVideo = false;
    bool isMuted = false;
};

}  // namespace merinth
