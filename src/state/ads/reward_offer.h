#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// What is asked for when the advertisement is shown: the level's prize wheel takes a ready interstitial first.
enum class AdRequest { Rewarded, InterstitialFirst };

/// Offers a reward for an advertisement. With no uses left nothing happens; with advertisements off `grant` runs at
/// once; with an ad skipper in the bag the player may spend that instead. The grant itself lowers its limit, counts
/// the advertisement and saves. It is dropped if `owner` is gone by then.
void OfferRewardForAd(Component& owner, std::function<void()> grant, int usesLeft = 1,
                      AdRequest request = AdRequest::Rewarded);

}  // namespace merinth
