/*
 * Trades keys for a random chest item, and free uses, advertisements or diamonds for currency.
 * Chests and currency take separate paths: a chest puts its item in the bag and opens its own
 * panel, while each currency deal ends in Pay, which saves, redraws and shows the reward popup. On
 * both paths the key, use or price is taken before the save, so one save holds both sides of the
 * deal. The gold amounts are worked out on redraw and kept in fields, which the later clicks pay
 * from.
 */
#include "hub/shop/shop_screen.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "hub/shell/currency_offers.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "hub/shell/price_row.h"
#include "state/ads/reward_offer.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/goals/achievements.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {

COMPONENT(ShopScreen, HubScreen) {
    FIELDS(regularChestPanel, rareChestPanel, openChestProcessPanel, openChestItemFab, regularChestIcon, rareChestIcon,
           regularChestColor, rareChestColor, diamondsPanel, goldPanel, goldForFree, goldForAds, goldForGem350);
    OPERATIONS(OpenRegularChest, OpenRareChest, HideOpenChestPanel, BuyDiamondsForAd, GetDiamondsForAds, BuyGold,
               GetGoldForAds);
}

namespace {

constexpr int kLastLevelOfFirstChestRow = 21;

std::string_view KeyIdent(bool rare) {
    return rare ? "chestRareKey" : "chestRegularKey";
}

int KeyCount(bool rare) {
    return Bag::Instance()->GetItemCount(KeyIdent(rare));
}

void ShowKeys(const Node& chestPanel, int keys) {
    SetText(chestPanel, "ButtonOpen/_key", fmt::format("{} / {}", keys, kKeysForChest));
    // The same comparison drives the colour, the button and its marker, so they cannot disagree.
    // Holding exactly kKeysForChest is enough.
    const bool canOpen = ColorByShortage(chestPanel, "ButtonOpen/_key", kKeysForChest, keys);
    SetInteractable(chestPanel, "ButtonOpen", canOpen);
    // Greying the whole button would lose the warning colour of its count.
    SetSprite(chestPanel, "ButtonOpen", Sprite(canOpen ? "button-green" : "button-grey"));
    chestPanel.At("ButtonOpen/Marker").SetActive(canOpen);
}

ItemReward DrawFromChest(bool rare) {
    const BD& bd = *BD::Instance();
    const auto& table = rare ? bd.hubRareChestRewards : bd.hubRegularChestRewards;
    // The chest tables need two rows: levels up to 21 draw from row 0, and level 22 and above from
    // row 1.
    const HubChestsRewards& row = table.at(Provider::Instance()->playerLevel > kLastLevelOfFirstChestRow ? 1 : 0);
    // The + 1 makes maxGrade itself reachable, as the range leaves out its upper end: grades 1 to
    // 3 are asked for as 1 to 4.
    return {Random::Pick(row.items), 1, Random::Range(row.minGrade, row.maxGrade + 1)};
}

}  // namespace

void ShopScreen::ShowScreen() {
    UpdateScreen();
    GetNode().Show();
    Hub().SetHomeVisible(false);
}

void ShopScreen::HideScreen() {
    Hub().SetHomeVisible(true);
    GetNode().Hide();
}

void ShopScreen::UpdateScreen() {
    UpdateChestSection();
    UpdateDiamondsSection();
    UpdateGoldSection();
}

int ShopScreen::GetMarkerCount() const {
    const Provider& provider = *Provider::Instance();
    // Each kind is divided by itself, so odd keys of the two kinds never add up to a chest. With
    // two gold offers, one diamond offer and keys for one rare chest, the marker shows 4.
    const int chests = KeyCount(/*rare=*/false) / kKeysForChest + KeyCount(/*rare=*/true) / kKeysForChest;
    return provider.dailyGold + provider.dailyDiamonds_Ad + chests;
}

// Opening a chest spends keys without redrawing their counts, so both the chest section and the
// menu markers are brought up to date here.
void ShopScreen::HideOpenChestPanel() {
    Hub().UpdateMenuMarkers();
    Hub().ShowMenu();
    UpdateChestSection();
    openChestProcessPanel->Hide();
}

void ShopScreen::BuyDiamondsForAd() {
    OfferRewardForAd(
        *this, [this] { GetDiamondsForAds(); }, Provider::Instance()->dailyDiamonds_Ad);
}

void ShopScreen::GetDiamondsForAds() {
    Provider& provider = *Provider::Instance();
    // Tested here too, because this operation can be reached without BuyDiamondsForAd, and the
    // count must not drop below zero.
    if (provider.dailyDiamonds_Ad <= 0) return;
    // The use is taken before Pay, whose save and redraw then already see the lower count.
    --provider.dailyDiamonds_Ad;
    provider.AddWatchedAds();
    Pay(*Common::Instance()->diamondsItem, kDiamondsForAd);
    if (provider.ShowAds()) CollectAnalytics::Instance()->LogEvent("get_daily_diamonds_for_ad");
}

// An index other than 0, 1 or 2 does nothing.
void ShopScreen::BuyGold(int index) {
    switch (index) {
        case 0: return TakeFreeGold();
        case 1:
            return OfferRewardForAd(
                *this, [this] { GetGoldForAds(); }, Provider::Instance()->dailyGold);
        case 2: return BuyGoldPack();
    }
}

void ShopScreen::GetGoldForAds() {
    Provider& provider = *Provider::Instance();
    if (provider.dailyGold <= 0) return;
    --provider.dailyGold;
    provider.AddWatchedAds();
    // Pays the amount that the last UpdateGoldSection stored, which is also the one on display.
    Pay(*Common::Instance()->goldItem, goldForAds);
}

void ShopScreen::UpdateChestSection() {
    ShowKeys(*regularChestPanel, KeyCount(/*rare=*/false));
    ShowKeys(*rareChestPanel, KeyCount(/*rare=*/true));
}

void ShopScreen::UpdateDiamondsSection() {
    ShowUsesLeft(*diamondsPanel, "DiamondAds/ButtonBuy", Provider::Instance()->dailyDiamonds_Ad);
}

void ShopScreen::UpdateGoldSection() {
    const Provider& provider = *Provider::Instance();
    goldForAds = GoldForAd();
    // Whole-number division: 150 gives 75, and 151 would give 75 as well.
    goldForFree = goldForAds / 2;
    // These three fields are both shown and paid out, so the player gets the amount on the button
    // even if GoldForAd would by now return another.
    goldForGem350 = kAdsInGoldPack * goldForAds;
    SetText(*goldPanel, "GoldFree/Count", goldForFree);
    SetText(*goldPanel, "GoldAd/Count", goldForAds);
    SetText(*goldPanel, "GoldDiamonds350/Count", goldForGem350);
    SetInteractable(*goldPanel, "GoldFree/ButtonBuy", provider.dailyGold_Free > 0);
    ShowUsesLeft(*goldPanel, "GoldAd/ButtonBuy", provider.dailyGold);
    ShowPrice(*goldPanel, "GoldDiamonds350/ButtonBuy/_price", kGoldPackPrice, Bag::Instance()->diamonds);
}

// The key check guards both chest buttons. Removing the keys is not saved here; OpenChestProcess
// saves once the prize is in the bag too.
void ShopScreen::OpenChest(bool rare) {
    if (KeyCount(rare) < kKeysForChest) return;
    Bag::Instance()->RemoveItemFromBag(KeyIdent(rare), kKeysForChest);
    Achievements::Instance()->AddAchievementProgress("chests", 1);
    OpenChestProcess(rare);
}

void ShopScreen::OpenChestProcess(bool rare) {
    const auto [item, count, grade] = DrawFromChest(rare);
    Bag::Instance()->AddItemInBag(*item, count, grade);
    // The prize is settled and saved before the panel opens, so leaving the game while it is on
    // show loses nothing.
    SaveGameModule::Instance()->SaveGame();

    const Node& process = openChestProcessPanel->At("PROCESS");
    // Clears the prize of the previous chest, which would otherwise stay beside the new one.
    process.At("CONTENT").DestroyChildren();
    Node& prize = Instantiate(*openChestItemFab, process.At("CONTENT"));
    // Items without multicount pass 0 in place of their count.
    FillRewardTile(prize, item->icon, grade, item->multicount ? count : 0);
    SetText(prize, "Name", item->GetName());
    SetSprite(process, "Icon", rare ? rareChestIcon : regularChestIcon);
    SetColor(process, "Puf", rare ? rareChestColor : regularChestColor);
    Hub().HideMenu();
    openChestProcessPanel->Show();
}

void ShopScreen::TakeFreeGold() {
    if (Provider::Instance()->dailyGold_Free <= 0) return;
    --Provider::Instance()->dailyGold_Free;
    Pay(*Common::Instance()->goldItem, goldForFree);
}

void ShopScreen::BuyGoldPack() {
    if (Bag::Instance()->diamonds < kGoldPackPrice) return;
    // The diamonds go before Pay, since Pay saves: taken afterwards, they would be missing from
    // that save.
    Bag::Instance()->RemoveDiamonds(kGoldPackPrice);
    Pay(*Common::Instance()->goldItem, goldForGem350);
}

// Callers must have checked and deducted their side first. The popup gets the result of PayReward,
// so it shows what was really given.
void ShopScreen::Pay(GameItem& currency, int count) {
    const TripleList paid = PayReward(currency, count, /*grade=*/0);
    SaveGameModule::Instance()->SaveGame();
    UpdateScreen();
    Hub().UpdateMenuMarkers();
    Hub().universalRewardPopup->Show({paid});
}

}  // namespace merinth
