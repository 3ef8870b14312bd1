/*
 * Opens the new-day panel sixty times on a veteran save and takes the change in the bag's gold as
 * that day's payment.
 */
#include "hub/daily/new_day_rewards_panel.h"
#include "state/catalogue/bd.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "support/game_test.h"

namespace merinth {
namespace {

using NewDayRewards = GameTest;

TEST_F(NewDayRewards, TheMillSometimesPaysGoldByThePlayersLevelAndCampaign) {
    Play("include tests/support/veteran.play\nset VillageEngine.villageBuildings.11.buildingLevel 0");
    Provider::Instance()->playerLevel = 5;
    ASSERT_EQ(BD::Instance()->GetCampaignLevelCompleteCount(), 4);
    NewDayRewardsPanel& panel = FindNode("NEW_DAY").Require<NewDayRewardsPanel>();

    int goldDays = 0;
    for (int day = 0; day < 60; ++day) {
        // Cleared before each showing, so an earlier day's reward cannot block this one.
        Provider::Instance()->millRewardGet = false;
        const int goldBefore = Bag::Instance()->gold;
        panel.ShowPanel();
        const int paid = Bag::Instance()->gold - goldBefore;
        if (paid != 0) ++goldDays;
        // Four finished campaign levels and player level 5 give 200 + 750 + 100 = 1050, the one
        // sum allowed besides nothing.
        EXPECT_THAT(paid, testing::AnyOf(0, 50 * 4 + 150 * 5 + 100)) << "day " << day;
    }
    EXPECT_GT(goldDays, 0);
}

}  // namespace
}  // namespace merinth
