#pragma once

#include "state/items/item_reward.h"

namespace merinth {

/// Pays each, with the items' own grades, and returns the lines of the reward pop-up.
std::vector<TripleList> PayRewards(const std::vector<ItemReward>& rewards);
/// The end of a claim: the home's badges follow it, and it is saved.
void RedrawHomeAndSave();
/// The end of a reward for an advertisement: it is counted, saved and reported.
void FinishAdReward(const std::string& analyticsEvent);

}  // namespace merinth
