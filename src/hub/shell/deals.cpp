/*
 * Holds the shared endings of a deal: paying a list of rewards, redrawing and saving after a
 * claim, and counting a watched advertisement.
 */
#include "hub/shell/deals.h"

#include "hub/shell/hub_ui.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {

// The lines keep the order of the rewards; an empty list pays nothing and returns no lines.
std::vector<TripleList> PayRewards(const std::vector<ItemReward>& rewards) {
    std::vector<TripleList> paid;
    for (const ItemReward& reward : rewards) paid.push_back(PayReward(*reward.item, reward.rewardCount, -1));
    return paid;
}

void RedrawHomeAndSave() {
    Hub().UpdateHome();
    SaveGameModule::Instance()->SaveGame();
}

void FinishAdReward(const std::string& analyticsEvent) {
    Provider::Instance()->AddWatchedAds();
    SaveGameModule::Instance()->SaveGame();
    if (Provider::Instance()->ShowAds()) CollectAnalytics::Instance()->LogEvent(analyticsEvent);
}

}  // namespace merinth
