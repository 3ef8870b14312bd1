#pragma once

// The terms on which both the header's pop-ups and the shop hand out gold, diamonds and chests.
namespace merinth {

constexpr int kGoldPackPrice = 350;
constexpr int kAdsInGoldPack = 9;
constexpr int kDiamondsForAd = 10;
constexpr int kKeysForChest = 5;

/// It grows with the player's level and their way through the campaign.
int GoldForAd();

}  // namespace merinth
