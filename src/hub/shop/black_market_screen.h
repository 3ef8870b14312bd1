#pragma once

#include "engine/audio/sound.h"
#include "hub/shell/hub_screen.h"
#include "state/market/black_market_slot.h"

namespace merinth {

class Text;

/// One of the hunter's goods. It can be bought again and again; a pack gives another item each time.
struct BlackMarketHunterTrophyItemSlot {
    Ref<GameItem> item;
    int count = 1;
    /// In hunter's trophies.
    int price = 0;
};

/// Goods that are rolled anew every six hours and sold once each, and the hunter's fixed goods.
class BlackMarketScreen : public HubScreen, public Singleton<BlackMarketScreen, WhenAbsent::Quiet> {
public:
    void ShowScreen() override;
    void HideScreen() override;
    void UpdateScreen() override;
    void SwitchSection(const std::string& targetSection);

    void MainSection_ClickBuy(int index);
    void MainSection_ClickRefresh();
    /// The slot that is paid with an advertisement is always the first.
    void SendItemFromMainAdsSlot();
    void ShowInfoPanel(int index);
    void HunterSection_ClickBuy(int index);

    /// Each holds one row for each of its goods, in the same order.
    Ref<Node> mainSection_content, hunterSection_content;
    Ref<Node> mainSection, hunterSection, switcher, infoPanel;
    Ref<Text> mainSection_refreshTimeText, hunterSection_currencyCountText;
    std::vector<BlackMarketHunterTrophyItemSlot> hunterItems;
    Sound buySound;

private:
    void Update() override;

    void UpdateSection_Main();
    void UpdateSection_Hunter();
    // The slots are plain records; the screen sells from them.
    void BuyItemFromThisSlot(BlackMarketSlot& slot);
    void BuyItemFromThisSlot(const BlackMarketHunterTrophyItemSlot& good);
    void SuccesfullWatchRewardedAds(BlackMarketSlot& slot);
    void SendItemToPlayer(BlackMarketSlot& slot);
};

}  // namespace merinth
