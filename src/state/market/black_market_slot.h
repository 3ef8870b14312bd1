#pragma once

#include "state/items/item_reward.h"

namespace merinth {

using BlackMarketAvailableItem = AvailableItem;

/// One of the black market's main slots, and its current roll.
struct BlackMarketSlot {
    enum class PriceType { Ad, Gold, Diamonds };

    void CalculateItemForThis();
    int GetTotalPrice() const;

    /// A prototype; empty until the first roll.
    Ref<GameItem> currItem;
    int count = 0;
    int itemGrade = 0;
    PriceType priceType = PriceType::Gold;
    bool buyed = false;
    std::vector<BlackMarketAvailableItem> availableItems;
};

}  // namespace merinth
