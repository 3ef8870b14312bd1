/*
 * Checks that a reward offered for an advertisement is paid once, is saved together with the spent
 * skipper, and is dropped when the screen that asked for it goes. With a skipper in the bag the
 * offer opens the panel first: confirming spends one and pays, declining leads on to the
 * advertisement card. Without a skipper the card comes straight away, and its button finishes it.
 */
#include "state/ads/reward_offer.h"

#include "state/ads/ad_skipper_panel.h"
#include "state/common.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "state/save/save_game_module.h"
#include "support/game_test.h"
#include "toolkit/ads/ads_manager.h"

namespace merinth {
namespace {

class RewardOffer : public GameTest {
protected:
    void SetUp() override {
        AddContent("<scene name='Offer'><node name='Screen'><Canvas/><node use='AdSkipperPanel'/></node></scene>");
        Boot();
        LoadScene("Offer");
        // Offers go through this pointer, so it has to name the panel of the scene just loaded.
        Common::Instance()->adSkipperPanel = FindNode("AdSkipperPanel").Get<AdSkipperPanel>();
    }

    static void Offer(int usesLeft = 1, AdRequest request = AdRequest::Rewarded) {
        const auto grant = [] {
            // The gold is set, not added, so a second payment would not show in it; the test of a
            // second press counts its payments instead.
            Bag::Instance()->gold = kPrize;
            SaveGameModule::Instance()->SaveGame();
        };
        OfferRewardForAd(*Common::Instance()->adSkipperPanel, grant, usesLeft, request);
    }

    static constexpr int kPrize = 777;
};

TEST_F(RewardOffer, TheSaveHoldsBothTheRewardAndTheSpentSkipper) {
    Bag::Instance()->AddItemInBag(*ItemsBD::Instance()->adSkipperItem, 2, -1);
    // With no uses left the panel must stay closed, although two skippers are in the bag.
    Offer(/*usesLeft=*/0);
    Play("expect-hidden AdSkipperPanel");
    Offer();
    // The restart drops what is in memory, so the gold and the count below come from the save.
    Play("expect AdSkipperPanel/Window/ItemCount ~ : 2\ntap AdSkipperPanel/Window/ButtonConfirm\nrestart\nwait 2");
    EXPECT_EQ(Bag::Instance()->gold, kPrize);
    EXPECT_EQ(Bag::Instance()->GetItemCount("adSkipper"), 1);
}

TEST_F(RewardOffer, ASecondPressBeforeThePanelHasHiddenSpendsAndPaysNothingMore) {
    Bag::Instance()->AddItemInBag(*ItemsBD::Instance()->adSkipperItem, 2, -1);
    AdSkipperPanel& panel = *Common::Instance()->adSkipperPanel;
    // No offer has been made yet, and cancelling must cope with that.
    EXPECT_NO_THROW(panel.Click_Cancel());
    int timesPaid = 0;
    OfferRewardForAd(panel, [&] { ++timesPaid; });
    panel.Click_Confirm();
    EXPECT_NO_THROW(panel.Click_Confirm());
    EXPECT_EQ(timesPaid, 1);
    EXPECT_EQ(Bag::Instance()->GetItemCount("adSkipper"), 1);

    // With advertisements off, declining pays at once; a second decline finds no offer.
    AdsManager::Instance()->ShowAds = false;
    OfferRewardForAd(panel, [&] { ++timesPaid; });
    panel.Click_Cancel();
    EXPECT_NO_THROW(panel.Click_Cancel());
    EXPECT_EQ(timesPaid, 2);
}

TEST_F(RewardOffer, DecliningTheSkipperPlaysACardWhoseRewardIsDroppedWithItsScreen) {
    Bag::Instance()->AddItemInBag(*ItemsBD::Instance()->adSkipperItem, 1, -1);
    Offer();
    // The scene is loaded anew while the card is still open, so the button is pressed after the
    // screen that made the offer has gone.
    Play("tap ButtonCancel\nuntil visible AdCard/ButtonDone\nscene Offer\ntap AdCard/ButtonDone");
    EXPECT_NE(Bag::Instance()->gold, kPrize);
    EXPECT_TRUE(Bag::HasAdSkipper());
}

TEST_F(RewardOffer, TheWheelsRequestTakesAReadyInterstitialInPlaceOfTheRewardedCard) {
    struct Case {
        AdRequest request;
        const char* shownLabel;
        const char* hiddenLabel;
    };
    // Otherwise the pacing serves some rewarded requests with an interstitial too.
    AdsManager::Instance()->allowUseInterstitialWhenRewarded = false;
    for (auto [request, shown, hidden] :
         {Case{AdRequest::Rewarded, "RewardLabel", "Label"}, {AdRequest::InterstitialFirst, "Label", "RewardLabel"}}) {
        // The round before leaves the prize in the bag, which would let this one pass unpaid.
        Bag::Instance()->gold = 0;
        // An interstitial is ready in both rounds, so the kind of request decides which card is
        // shown.
        Until("an interstitial is ready", [] { return AdsManager::Instance()->InterstitialIsLoaded(); });
        Offer(/*usesLeft=*/1, request);
        Play(
            fmt::format("until visible AdCard/ButtonDone\nexpect-visible AdCard/ButtonDone/{}\n"
                        "expect-hidden AdCard/ButtonDone/{}\ntap AdCard/ButtonDone",
                        shown, hidden));
        EXPECT_EQ(Bag::Instance()->gold, kPrize) << shown;
    }
}

}  // namespace
}  // namespace merinth
