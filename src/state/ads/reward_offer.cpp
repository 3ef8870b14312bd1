/*
 * Chooses how a reward is paid for, in a fixed order: the switched-off advertisements are tested
 * before the skipper, so no item is spent when none is needed, and the skipper comes before either
 * kind of advertisement.
 */
#include "state/ads/reward_offer.h"

#include "state/common.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "toolkit/ads/ads_manager.h"

namespace merinth {

void OfferRewardForAd(Component& owner, std::function<void()> grant, int usesLeft, AdRequest request) {
    if (usesLeft <= 0) return;
    // Runs before this call returns, so it needs no WhileAlive guard; the other branches answer
    // later, when the owner may be gone.
    if (!Provider::Instance()->ShowAds())
        grant();
    else if (Bag::HasAdSkipper())
        Common::Instance()->ShowAdSkipperPanel(owner.WhileAlive(std::move(grant)));
    else if (request == AdRequest::InterstitialFirst)
        AdsManager::Instance()->ShowInterstitialLikeRewarded(owner.WhileAlive(std::move(grant)));
    else
        AdsManager::Instance()->ShowRewarded(owner.WhileAlive(std::move(grant)));
}

}  // namespace merinth
