#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Offers a reward for an advertisement. With no uses left nothing happens; with advertisements off `grant` runs at
/// once; with an ad skipper in the bag the player may spend that instead. The grant itself lowers its limit, counts
/// the advertisement and saves. It is dropped if `owner` is gone by then.
void OfferRewardForAd(Component& owner, std::function<void()> grant, int usesLeft = 1);

}  // namespace merinth
