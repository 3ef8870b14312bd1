/*
 * Rolls the offer of a market slot and prices it.
 */
#include "state/market/black_market_slot.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "state/items/game_item.h"

namespace merinth {

ENUM(BlackMarketSlot::PriceType, Ad, Gold, Diamonds);
RECORD(BlackMarketSlot) {
    FIELDS(currItem, count, itemGrade, priceType, buyed, availableItems);
}

// A new roll can be bought again, while the price type stays as it was.
void BlackMarketSlot::CalculateItemForThis() {
    const ItemReward roll = Random::Pick(availableItems).Roll();
    currItem = roll.item;
    count = roll.rewardCount;
    itemGrade = roll.rewardGrade;
    buyed = false;
}

int BlackMarketSlot::GetTotalPrice() const {
    if (priceType == PriceType::Ad) return 0;
    const int each = priceType == PriceType::Gold ? currItem->GetTotalPriceGOLD(itemGrade)
                                                  : currItem->GetTotalPriceDIAMONDS(itemGrade);
    // The product is formed as a double, since grade price times count could exceed the range of
    // int.
    return CutToInt(static_cast<double>(each) * count);
}

}  // namespace merinth
