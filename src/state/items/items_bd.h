#pragma once

#include "engine/scene/component.h"

namespace merinth {

class GameItem;

/// Every item prototype, and those that the code needs by role.
class ItemsBD : public Component, public Singleton<ItemsBD> {
public:
    /// Empty when no prototype has this ident.
    Ref<GameItem> FindItem(std::string_view ident) const;

    std::vector<Ref<GameItem>> allItemsList;
    Ref<GameItem> expItem, goldItem, diamondsItem, energyItem, heroesRuneItem, regularKeyItem, rareKeyItem;
    Ref<GameItem> randomEquipItem, randomRecipeItem, lotteryTicketItem, adSkipperItem, hunterTrophyItem;
    Ref<GameItem> resourceWoodItem, resourceOreItem, resourceCrystalItem, resourceDragonSteelItem;

private:
    void OnCreate() override;
};

}  // namespace merinth
