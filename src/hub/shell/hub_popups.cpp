/*
 * Fills the hub's pop-ups from the player's state and settles what their buttons buy or claim. A
 * Show method writes current figures into its window before opening it, and the button's method
 * then changes the bag or the provider and saves. Offers for an advertisement take two steps: the
 * Buy method starts the offer, and a Send method, passed as its callback, pays and lowers the
 * day's counter. The gold amounts are fields, set when a window is filled and read again at
 * payment, so the player gets the figure that was shown.
 */
#include "hub/shell/currency_offers.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/price_row.h"
#include "state/ads/reward_offer.h"
#include "state/common.h"
#include "state/items/bag.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {
namespace {

constexpr int kEnergyRefillPrice = 60;
constexpr int kEnergyForAd = 8;
constexpr int kDiamondsPerLevelUp = 20;
constexpr int kAdsBonusDiamonds = 35;
constexpr int kAdsBonusRunes = 10;
constexpr int kSecretZoneDiamonds = 10;
constexpr int kOwnGrade = -1;

void Save() {
    SaveGameModule::Instance()->SaveGame();
}

}  // namespace

void HubUI::ShowPlayerLevelPopUp() {
    const Provider& provider = *Provider::Instance();
    SetText(*playerLevelPopUp, "Window/LvFrame/_level", provider.playerLevel);
    SetText(*playerLevelPopUp, "Window/Exp", fmt::format("{} / {}", provider.playerExp, provider.playerExpToLevel));
    SetValue(*playerLevelPopUp, "Window/Exp", Ratio(provider.playerExp, provider.playerExpToLevel));
    playerLevelPopUp->Show();
}

void HubUI::ShowLevelUpPopup() {
    const Provider& provider = *Provider::Instance();
    SetText(*levelUpPopUp, "Window/LvFrame/_level", provider.playerLevel);
    // _levelUpIncrease counts the levels not yet rewarded: 3 of them show 60 diamonds here and 3
    // ad skippers below.
    SetText(*levelUpPopUp, "Window/DiamondsFab/_count", kDiamondsPerLevelUp * provider._levelUpIncrease);
    SetText(*levelUpPopUp, "Window/AdSkipperFab/_count", provider._levelUpIncrease);
    levelUpPopUp->Show();
}

void HubUI::LevelUpPopupGetReward() {
    levelUpPopUp->Hide();
    // Reading the count and setting it to 0 in one step makes a second press find 0 and pay
    // nothing.
    const int levels = std::exchange(Provider::Instance()->_levelUpIncrease, 0);
    if (levels <= 0) return;
    Bag::Instance()->AddDiamonds(kDiamondsPerLevelUp * levels);
    Bag::Instance()->AddItemInBag(*ItemsBD::Instance()->adSkipperItem, levels, kOwnGrade);
    Save();
}

void HubUI::ShowEnergyPopup() {
    const Provider& provider = *Provider::Instance();
    SetText(*energyPopUp, "Window/EnergyDiamonds/Count", fmt::format("x{}", provider.GetMaxEnergy()));
    ShowPrice(*energyPopUp, "Window/EnergyDiamonds/ButtonBuy/_price", kEnergyRefillPrice, Bag::Instance()->diamonds);
    ShowUsesLeft(*energyPopUp, "Window/EnergyAd/ButtonBuy", provider.dailyEnergy);
    energyPopUp->Show();
}

void HubUI::EnergyPopupBuyDiamonds() {
    // The price's colour in ShowEnergyPopup does not stop a purchase, so the balance is tested
    // here before anything changes.
    if (Bag::Instance()->diamonds < kEnergyRefillPrice) return;
    // A purchase adds a whole maximum, not just the part that is missing: with 5 of 20 left, 20 is
    // passed to AddEnergy.
    const int energy = Provider::Instance()->GetMaxEnergy();
    Bag::Instance()->RemoveDiamonds(kEnergyRefillPrice);
    Provider::Instance()->AddEnergy(energy);
    HideEnergyPopup();
    Save();
    universalRewardPopup->Show({{Common::Instance()->energyItem, 0, energy}});
}

void HubUI::EnergyPopupBuyAd() {
    OfferRewardForAd(
        *this, [this] { EnergyPopupSendEnergyForAds(); }, Provider::Instance()->dailyEnergy);
}

void HubUI::EnergyPopupSendEnergyForAds() {
    Provider& provider = *Provider::Instance();
    provider.AddEnergy(kEnergyForAd);
    --provider.dailyEnergy;
    provider.AddWatchedAds();
    // Called after the counter falls, so that the window shows the new number of uses and its
    // button is disabled at 0.
    ShowEnergyPopup();
    Save();
    universalRewardPopup->Show({{Common::Instance()->energyItem, 0, kEnergyForAd}});
    if (provider.ShowAds()) CollectAnalytics::Instance()->LogEvent("restore_energy_for_ad");
}

void HubUI::ShowGoldPopup() {
    const Provider& provider = *Provider::Instance();
    // Both amounts are fixed here, before they are drawn. At level 3 with 5 completed campaign
    // levels an advertisement gives 1400, and the pack for 350 diamonds gives 9 * 1400 = 12600.
    goldForAds = GoldForAd();
    goldForGem350 = kAdsInGoldPack * goldForAds;
    SetText(*goldPopUp, "Window/GoldAd/Count", goldForAds);
    SetText(*goldPopUp, "Window/GoldDiamonds200/Count", goldForGem350);
    ShowPrice(*goldPopUp, "Window/GoldDiamonds200/ButtonBuy/_price", kGoldPackPrice, Bag::Instance()->diamonds);
    ShowUsesLeft(*goldPopUp, "Window/GoldAd/ButtonBuy", provider.dailyGold);
    goldPopUp->Show();
}

void HubUI::GoldpopupBuyAd() {
    OfferRewardForAd(
        *this, [this] { GoldPopupSendGoldForAds(); }, Provider::Instance()->dailyGold);
}

void HubUI::GoldPopupSendGoldForAds() {
    Bag::Instance()->AddGold(goldForAds);
    --Provider::Instance()->dailyGold;
    Provider::Instance()->AddWatchedAds();
    ShowGoldPopup();
    UpdateShop();
    Save();
    universalRewardPopup->Show({{Common::Instance()->goldItem, 0, goldForAds}});
}

void HubUI::GoldpopupBuyDiamonds200() {
    if (Bag::Instance()->diamonds < kGoldPackPrice) return;
    Bag::Instance()->AddGold(goldForGem350);
    Bag::Instance()->RemoveDiamonds(kGoldPackPrice);
    Save();
    HideGoldPopup();
}

void HubUI::ShowDiamondsPopup() {
    ShowUsesLeft(*diamondsPopUp, "Window/DiamondsAd/ButtonBuy", Provider::Instance()->dailyDiamonds_Ad);
    diamondsPopUp->Show();
}

// This offer takes no ad skipper.
void HubUI::DiamondsPopupBuyAd() {
    if (Provider::Instance()->dailyDiamonds_Ad <= 0) return;
    // The use is taken off in the callback and not here, so an advertisement that never calls back
    // costs the player nothing.
    AdsManager::Instance()->ShowRewarded(WhileAlive([this] { DiamondsPopupSendDiamondForAds(); }));
}

void HubUI::DiamondsPopupSendDiamondForAds() {
    Bag::Instance()->AddDiamonds(kDiamondsForAd);
    --Provider::Instance()->dailyDiamonds_Ad;
    Provider::Instance()->AddWatchedAds();
    ShowDiamondsPopup();
    UpdateShop();
    Save();
}

void HubUI::ShowRewardForAdsPopup() {
    // Level 5 gives 5 * 200 + 800 = 1800. The amount is kept for RewardForAdsPopupGetGifts, which
    // pays it without working it out again.
    goldRewardForAds = Provider::Instance()->playerLevel * 200 + 800;
    SetText(*rewardAdsPopUp, "Window/SLOTS/Slot/_count", fmt::format("x{}", goldRewardForAds));
    rewardAdsPopUp->Show();
}

void HubUI::RewardForAdsPopupGetGifts() {
    HideRewardForAdsPopup();
    // The count is tested again because the window may still take a press after the gifts are
    // paid; by then watchedAds is 0 and this returns.
    if (Provider::Instance()->watchedAds < Provider::kAdsForBonus) return;
    Bag& bag = *Bag::Instance();
    bag.AddGold(goldRewardForAds);
    bag.AddDiamonds(kAdsBonusDiamonds);
    bag.AddItemInBag(*ItemsBD::Instance()->heroesRuneItem, kAdsBonusRunes, kOwnGrade);
    bag.AddItemInBag(*ItemsBD::Instance()->lotteryTicketItem, 1, kOwnGrade);
    // The whole count goes, including any advertisements watched beyond kAdsForBonus.
    Provider::Instance()->watchedAds = 0;
    Save();
}

void HubUI::ShowSecretZonePopUp() {
    // The diamonds are paid on opening, and closing the window only hides it. Every call pays, so
    // call this once for each gift that is due.
    Bag::Instance()->AddDiamonds(kSecretZoneDiamonds);
    secretZonePopUp->Show();
    Save();
}

// The badges are redrawn even when the hub has no SHOP screen.
void HubUI::UpdateShop() {
    UpdateMenuMarkers();
    if (const Ref<HubScreen> shop = ScreenNamed("SHOP")) shop->UpdateScreen();
}

}  // namespace merinth
