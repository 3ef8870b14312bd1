/*
 * Sells two kinds of goods: rolled slots, which live in the catalogue object and are marked once
 * sold, and the hunter's goods, which are paid in trophies and carry no sold mark. A click arrives
 * with a row index, which picks the record at the same place in the list. Each purchase checks the
 * funds, takes the payment, gives the item, saves, and then redraws. Redrawing is more than
 * display, because it also rolls slots that are due.
 */
#include "hub/shop/black_market_screen.h"

#include "engine/scene/declare.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hub/campaign/campaign_screen.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "hub/shell/price_row.h"
#include "hub/shell/tabs.h"
#include "state/ads/reward_offer.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/goals/global_main_quests.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "state/village/village_engine.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/localisation/localizator.h"
#include "toolkit/velm_common.h"

namespace merinth {

RECORD(BlackMarketHunterTrophyItemSlot) {
    FIELDS(item, count, price);
}

COMPONENT(BlackMarketScreen, HubScreen) {
    FIELDS(mainSection, mainSection_content, mainSection_refreshTimeText, hunterSection, hunterSection_content,
           hunterSection_currencyCountText, hunterItems, switcher, buySound, infoPanel);
    OPERATIONS(SwitchSection, MainSection_ClickBuy, MainSection_ClickRefresh, SendItemFromMainAdsSlot, ShowInfoPanel,
               HunterSection_ClickBuy);
}

namespace {

using PriceType = BlackMarketSlot::PriceType;

constexpr float kSecondsBetweenRolls = 6 * 3600;
constexpr int kRefreshPrice = 50;
constexpr std::string_view kTrophy = "hunterTrophy";
constexpr int kRefreshTimeText = 147, kTrophiesText = 367;
constexpr float kBareInfoHeight = 220, kDescribedInfoHeight = 450;

std::vector<BlackMarketSlot>& MainSlots() {
    return BD::Instance()->blackMarketSlotsMAIN;
}

// Whatever is not Gold is answered with diamonds, an Ad slot included. BuyItemFromThisSlot
// therefore turns Ad slots away before it asks for funds.
int Funds(PriceType currency) {
    return currency == PriceType::Gold ? Bag::Instance()->gold : Bag::Instance()->diamonds;
}

/// All of them once the time is up; before that, any that a save left without an item.
void RollDueSlots() {
    // A reference, so that the new time set below lands in Provider and goes into the save with
    // the freshly rolled slots.
    float& timeLeft = Provider::Instance()->blackMarketRefreshTimeMAIN;
    const bool isTimeUp = timeLeft <= 0;
    bool rolled = false;
    for (BlackMarketSlot& slot : MainSlots()) {
        // With time left, a slot that has an item is kept, sold or not. Once the time is up, this
        // test passes nothing over.
        if (!isTimeUp && slot.currItem) continue;
        slot.CalculateItemForThis();
        rolled = true;
    }
    if (isTimeUp) {
        timeLeft = kSecondsBetweenRolls;
        Hub().campaignScreen->blackMarketMarker->Hide();
    }
    // Redraws are frequent, so the game is saved just when a slot has really changed.
    if (rolled) SaveGameModule::Instance()->SaveGame();
}

void FillMainRow(Node& row, const BlackMarketSlot& slot) {
    FillRewardTile(row, slot.currItem->icon, slot.itemGrade, slot.count);
    // An Ad slot has no price to write, so its button keeps the icon and text it already has.
    if (slot.priceType != PriceType::Ad) {
        SetSprite(row, "ButtonBuy/Icon",
                  (slot.priceType == PriceType::Gold ? Common::Instance()->goldItem : Common::Instance()->diamondsItem)
                      ->icon);
        SetText(row, "ButtonBuy/_price", slot.GetTotalPrice());
    }
    row.At("ButtonBuy").SetActive(!slot.buyed);
    row.At("COMPLETE").SetActive(slot.buyed);
    SetGroupEnabled(row, ".", slot.buyed);
}

}  // namespace

void BlackMarketScreen::ShowScreen() {
    UpdateScreen();
    Hub().DisableMenu();
    GetNode().Show();
}

void BlackMarketScreen::HideScreen() {
    Hub().EnableMenu();
    GetNode().Hide();
}

// Can change and save the state: the main section rolls due slots before it draws them.
void BlackMarketScreen::UpdateScreen() {
    UpdateSection_Main();
    UpdateSection_Hunter();
}

void BlackMarketScreen::SwitchSection(const std::string& targetSection) {
    UpdateScreen();
    SwitchTab(*switcher, At("Window"), targetSection);
}

void BlackMarketScreen::MainSection_ClickBuy(int index) {
    BuyItemFromThisSlot(MainSlots().at(index));
}

void BlackMarketScreen::BuyItemFromThisSlot(BlackMarketSlot& slot) {
    if (slot.buyed) return;
    // The callback carries no slot and ends at slot 0, so the Ad slot has to stay first in the
    // list.
    if (slot.priceType == PriceType::Ad) return OfferRewardForAd(*this, [this] { SendItemFromMainAdsSlot(); });

    const int price = slot.GetTotalPrice();
    // Holding exactly the price is enough. The return comes before anything is taken, so a refused
    // purchase leaves both the funds and the slot as they were.
    if (Funds(slot.priceType) < price) return;
    if (slot.priceType == PriceType::Gold)
        Bag::Instance()->RemoveGold(price);
    else
        Bag::Instance()->RemoveDiamonds(price);
    SendItemToPlayer(slot);
}

// The diamonds go first, so that the roll's save holds the payment too.
void BlackMarketScreen::MainSection_ClickRefresh() {
    if (Bag::Instance()->diamonds < kRefreshPrice) return;
    Bag::Instance()->RemoveDiamonds(kRefreshPrice);
    // Zero counts as time up, so the UpdateScreen below rolls the whole list, sold slots included,
    // and starts a new six-hour wait.
    Provider::Instance()->blackMarketRefreshTimeMAIN = 0;
    UpdateScreen();
}

void BlackMarketScreen::SendItemFromMainAdsSlot() {
    SuccesfullWatchRewardedAds(MainSlots().at(0));
}

void BlackMarketScreen::SuccesfullWatchRewardedAds(BlackMarketSlot& slot) {
    // SendItemFromMainAdsSlot is an operation of its own and gets here without passing
    // BuyItemFromThisSlot, so the sold check is repeated. Without it a second call would give the
    // item twice.
    if (slot.buyed) return;
    Provider::Instance()->AddWatchedAds();
    SendItemToPlayer(slot);
    if (Provider::Instance()->ShowAds()) CollectAnalytics::Instance()->LogEvent("Get_Market_Item_For_Ad");
}

void BlackMarketScreen::ShowInfoPanel(int index) {
    const BlackMarketSlot& slot = MainSlots().at(index);
    const std::string description = slot.currItem->GetDescr();
    const Node& window = infoPanel->At("Window");
    SetText(window, "ItemName", slot.currItem->GetName());
    FillRewardTile(window.At("Slot"), slot.currItem->icon, slot.itemGrade, /*count=*/0);
    SetText(window, "DescrPanel/Text", description);
    window.At("DescrPanel").SetActive(!description.empty());
    // The panel shrinks from 450 to 220 when there is no description, to match the hidden text
    // block.
    window.Require<RectTransform>().size.y = description.empty() ? kBareInfoHeight : kDescribedInfoHeight;
    infoPanel->Show();
}

void BlackMarketScreen::HunterSection_ClickBuy(int index) {
    BuyItemFromThisSlot(hunterItems.at(index));
}

void BlackMarketScreen::BuyItemFromThisSlot(const BlackMarketHunterTrophyItemSlot& good) {
    if (Bag::Instance()->GetItemCount(kTrophy) < good.price) return;
    Bag::Instance()->RemoveItemFromBag(kTrophy, good.price);
    // The popup shows what PayReward returns and not the listed item, since a pack hands out
    // something other than itself.
    const TripleList paid = PayReward(*good.item, good.count, /*grade=*/0);
    GlobalMainQuests::AddQuestProgress_BuyItemOnMarket("hunter");
    // Saved after both the trophies and the reward have changed hands, so that the save holds the
    // whole trade.
    SaveGameModule::Instance()->SaveGame();
    Common::PlaySound(buySound);
    UpdateSection_Hunter();
    Hub().universalRewardPopup->Show({paid});
}

// The header's pop-ups can change the funds while this screen is open.
void BlackMarketScreen::Update() {
    // Nothing is rolled here. If the time runs out while the screen is open, the old goods stay
    // until the next UpdateScreen.
    mainSection_refreshTimeText->text =
        fmt::format("{}: {}", VELMLocalizator::GetText(kRefreshTimeText),
                    Common::GetTimeString(Provider::Instance()->blackMarketRefreshTimeMAIN));
    ShowPrice(*mainSection, "ButtonRefresh/_price", kRefreshPrice, Bag::Instance()->diamonds);
    for (int i = 0; const BlackMarketSlot& slot : MainSlots())
        ColorByShortage(mainSection_content->Child(i++), "ButtonBuy/_price", slot.GetTotalPrice(),
                        Funds(slot.priceType));
}

void BlackMarketScreen::UpdateSection_Main() {
    // Has to come before the rows are filled: FillMainRow reads currItem without a check, and a
    // slot from a save may lack one.
    RollDueSlots();
    for (int i = 0; const BlackMarketSlot& slot : MainSlots()) FillMainRow(mainSection_content->Child(i++), slot);
}

void BlackMarketScreen::UpdateSection_Hunter() {
    const int trophies = Bag::Instance()->GetItemCount(kTrophy);
    hunterSection_currencyCountText->text = fmt::format("{}: {}", VELMLocalizator::GetText(kTrophiesText), trophies);
    for (int i = 0; const auto& [item, count, price] : hunterItems) {
        Node& row = hunterSection_content->Child(i++);
        FillRewardTile(row, item->icon, /*grade=*/0, count);
        SetText(row, "Name", item->GetName());
        // The trophies are counted once above, so each row is coloured against the same total; a
        // good is affordable by itself, not together with the others.
        ShowPrice(row, "ButtonBuy/_price", price, trophies, VELMCommon::ColorOrange);
    }
    hunterSection->At("RequiredBuildingUpgradeNotification")
        .SetActive(!VillageEngine::Instance()->CheckBuildingUpgrade("market", "hunter_section"));
}

// Expects the payment to be settled already. The slot is marked as sold before the save, so that a
// reload cannot sell it again. UpdateScreen comes last because it may roll this very slot, after
// which its item, count and grade would describe other goods.
void BlackMarketScreen::SendItemToPlayer(BlackMarketSlot& slot) {
    slot.buyed = true;
    GlobalMainQuests::AddQuestProgress_BuyItemOnMarket("main");
    Bag::Instance()->AddItemInBag(*slot.currItem, slot.count, slot.itemGrade);
    SaveGameModule::Instance()->SaveGame();
    Common::PlaySound(buySound);
    UpdateScreen();
}

}  // namespace merinth
