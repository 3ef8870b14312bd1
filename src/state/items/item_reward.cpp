/*
 * Draws rewards from ranges and pays them out, opening packs on the way. Currencies and energy go
 * to their counters, other items to the bag.
 */
#include "state/items/item_reward.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/player/provider.h"

namespace merinth {

RECORD(ItemReward) {
    FIELDS(item, rewardCount, rewardGrade);
}
RECORD(AvailableItem) {
    FIELDS(item, minCount, maxCount, minGrade, maxGrade);
}

ItemReward AvailableItem::Roll() const {
    // Braces evaluate their parts from left to right, which fixes the order of the draws.
    return {ResolvePack(*item), Random::Between(minCount, maxCount), Random::Between(minGrade, maxGrade)};
}

GameItem& ResolvePack(GameItem& item) {
    Ref<GameItem> found = item;
    if (const auto pack = found->Get<RandomEquip>()) found = pack->Calculate();
    // This looks at the item found so far, so a recipe pack drawn from an equipment pack is opened
    // too.
    if (const auto pack = found->Get<RandomRecipe>()) found = pack->GetRecipe();
    return *found;
}

TripleList PayReward(GameItem& item, int count, int grade) {
    GameItem& paid = ResolvePack(item);
    if (paid.ident == "gold")
        Bag::Instance()->AddGold(count);
    else if (paid.ident == "diamond")
        Bag::Instance()->AddDiamonds(count);
    else if (paid.ident == "energy")
        Provider::Instance()->AddEnergy(count);
    else
        Bag::Instance()->AddItemInBag(paid, count, grade);
    return {paid, paid.multicount ? 0 : std::max(grade, 0), count};
}

}  // namespace merinth
