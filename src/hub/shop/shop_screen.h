#pragma once

#include "hub/shell/hub_screen.h"

namespace merinth {

class GameItem;

/// Chests for keys, and the day's gold and diamonds.
class ShopScreen : public HubScreen {
public:
    void ShowScreen() override;
    void HideScreen() override;
    void UpdateScreen() override;
    /// The free gold is not counted.
    int GetMarkerCount() const override;

    void OpenRegularChest() { OpenChest(/*rare=*/false); }
    void OpenRareChest() { OpenChest(/*rare=*/true); }
    void HideOpenChestPanel();

    void BuyDiamondsForAd();
    void GetDiamondsForAds();
    /// 0: free; 1: for an advertisement; 2: for diamonds.
    void BuyGold(int index);
    void GetGoldForAds();

    Ref<Node> regularChestPanel, rareChestPanel, openChestProcessPanel, openChestItemFab;
    Sprite regularChestIcon, rareChestIcon;
    Color regularChestColor, rareChestColor;
    Ref<Node> diamondsPanel, goldPanel;
    int goldForFree = 50, goldForAds = 150, goldForGem350 = 2250;

private:
    void UpdateChestSection();
    void UpdateDiamondsSection();
    void UpdateGoldSection();

    void OpenChest(bool rare);
    void OpenChestProcess(bool rare);
    void TakeFreeGold();
    void BuyGoldPack();
    void Pay(GameItem& currency, int count);
};

}  // namespace merinth
