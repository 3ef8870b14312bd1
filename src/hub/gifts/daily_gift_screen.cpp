/*
 * Chooses the day's gift, shows it and pays it out once. The choice and the "taken" flag both live
 * in the Provider, so the screen and the payout read the same bundle. Derived screens decide how
 * the advertisement is shown and end in SendDailyGiftToPlayer, which pays, redraws and reports.
 */
#include "hub/gifts/daily_gift_screen.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "hub/shell/deals.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "hub/shell/universal_reward_popup.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "toolkit/ads/ads_manager.h"

namespace merinth {
namespace {

// Must agree with the cases of the switch and with the number of dailyOffersPanels.
constexpr int kBundleCount = 3;

/// Draws it, if today has none yet.
std::vector<ItemReward> TodaysBundle() {
    Provider& provider = *Provider::Instance();
    // Any value outside 0 to 2 means that nothing is drawn yet. A valid one is kept, so repeated
    // calls give the same bundle.
    if (provider.dailyGiftOffer < 0 || provider.dailyGiftOffer >= kBundleCount)
        provider.dailyGiftOffer = Random::Range(0, kBundleCount);

    const ItemsBD& items = *ItemsBD::Instance();
    switch (provider.dailyGiftOffer) {
        case 0:
            return {
                {items.goldItem, provider.playerLevel * 250 + 750}, {items.diamondsItem, 10}, {items.energyItem, 20}};
        case 1: return {{items.diamondsItem, 10}, {items.rareKeyItem, 1}, {items.randomRecipeItem, 10}};
        default: return {{items.heroesRuneItem, 5}, {items.diamondsItem, 10}, {items.regularKeyItem, 2}};
    }
}

}  // namespace

/// The plain form of the gifts screen: no rating offer, and no ad skipper.
class ExtraQuestsScreen : public DailyGiftScreen {
    void GetDailyAdGifts() override {
        // Checked before the advertisement, so nobody watches one for a gift already taken.
        if (!Provider::Instance()->dailyGiftOfferGet)
            AdsManager::Instance()->ShowRewarded(WhileAlive([this] { SendDailyGiftToPlayer(); }));
    }
};

COMPONENT(DailyGiftScreen, HubScreen) {
    FIELDS(content, dailyOffersPanels, rewardPopUp);
    OPERATIONS(GetDailyAdGifts, SendDailyGiftToPlayer);
}
COMPONENT(ExtraQuestsScreen, DailyGiftScreen) {}

void DailyGiftScreen::UpdateScreen() {
    const Provider& provider = *Provider::Instance();
    for (const auto& panel : dailyOffersPanels) panel->Hide();
    content->At("Tomorrow").SetActive(provider.dailyGiftOfferGet);
    if (provider.dailyGiftOfferGet) return;

    // Must come before the panel is picked, because this call may set dailyGiftOffer.
    const std::vector<ItemReward> bundle = TodaysBundle();
    Node& panel = *dailyOffersPanels.at(provider.dailyGiftOffer);
    // Tiles are matched to rewards by position, so "REWARDS" needs a child for each item of the
    // bundle.
    for (int i = 0; const ItemReward& reward : bundle)
        FillRewardTile(panel.At("REWARDS").Child(i++), {reward.item, 0, reward.rewardCount});
    panel.Show();
}

void DailyGiftScreen::SendDailyGiftToPlayer() {
    // The flag is set and its old value tested in one step, before anything is paid, so a second
    // call pays nothing. UpdateScreen then finds it set and shows "Tomorrow".
    if (std::exchange(Provider::Instance()->dailyGiftOfferGet, true)) return;
    ShowPopUp(PayRewards(TodaysBundle()));
    UpdateScreen();
    Hub().UpdateHome();
    FinishAdReward("Get_Daily_Offer_For_Ad");
}

void DailyGiftScreen::ShowPopUp(const std::vector<TripleList>& rewards) const {
    rewardPopUp->Require<UniversalRewardPopup>().Show(rewards);
}

}  // namespace merinth
