/*
 * Collects the item prototypes of the folder "_ITEMS" once, when the component is created, and
 * looks them up by ident.
 */
#include "state/items/items_bd.h"

#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "state/items/game_item.h"

namespace merinth {

COMPONENT(ItemsBD, Component) {
    FIELDS(expItem, goldItem, diamondsItem, energyItem, heroesRuneItem, regularKeyItem, rareKeyItem, randomEquipItem,
           randomRecipeItem, lotteryTicketItem, adSkipperItem, hunterTrophyItem, resourceWoodItem, resourceOreItem,
           resourceCrystalItem, resourceDragonSteelItem);
}

void ItemsBD::OnCreate() {
    for (const auto& prototype : World::Current().TemplatesIn("_ITEMS"))
        allItemsList.push_back(prototype->Require<GameItem>());
}

Ref<GameItem> ItemsBD::FindItem(std::string_view ident) const {
    // A linear search that compares idents exactly; if two prototypes shared an ident, the one
    // listed first would be found.
    const auto found =
        std::ranges::find_if(allItemsList, [&](const Ref<GameItem>& item) { return item->ident == ident; });
    return found == allItemsList.end() ? nullptr : *found;
}

}  // namespace merinth
