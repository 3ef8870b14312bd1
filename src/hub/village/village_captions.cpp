/*
 * Writes the texts, counts and prices that several village windows share, reading what the player
 * holds from the Bag at each call. Nothing here follows later changes, so a window calls again
 * after a purchase.
 */
#include "hub/village/village_captions.h"

#include "engine/ui/widget.h"
#include "hub/shell/price_row.h"
#include "hub/village/village_building.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

// A price of 0 hides its row, though the row's value is still written.
void ShowRow(const Node& list, const std::string& row, int required, int held) {
    list.At(row).SetActive(required > 0);
    ShowPrice(list, row + "/_value", required, held);
}

}  // namespace

std::string BuildingLevelCaption(int level) {
    return fmt::format("{} {}", VELMLocalizator::GetText(kVillageLevelText), level + 1);
}

std::string BuildingLevelTitle(int level) {
    return VELMLocalizator::Instance()->Upper(BuildingLevelCaption(level));
}

void ShowVillageResources(const Node& header) {
    const Bag& bag = *Bag::Instance();
    SetText(header, "Gold/_count", bag.gold);
    SetText(header, "Diamonds/_count", bag.diamonds);
    // The header's nodes have the short name and the Bag's items the prefixed one: Wood is counted
    // as resourceWood.
    for (const std::string resource : {"Wood", "Ore", "Crystal", "DragonSteel"})
        SetText(header, resource + "/_count", bag.GetItemCount("resource" + resource));
}

void ShowVillagePrice(const Node& list, const VillagePrice& price) {
    const Bag& bag = *Bag::Instance();
    // Hides rows left from the price shown before, as the loop below touches only this price's
    // items, whose rows are named by ident.
    for (Ref<Node> row : list.Children()) row->Hide();
    ShowRow(list, "Gold", price.requiredGold, bag.gold);
    ShowRow(list, "Diamonds", price.requiredDiamonds, bag.diamonds);
    for (size_t i = 0; i < price.requiredItems.size(); ++i) {
        const std::string& ident = price.requiredItems[i]->ident;
        ShowRow(list, ident, price.requiredItemsCount.at(i), bag.GetItemCount(ident));
    }
}

// Needs a building below its last level, or NextLevel throws. The NotResources mark follows
// CanBuild, so it also appears when the resources suffice but a required building is too low.
void ShowBuildOffer(const Node& panel, const VillageBuilding& building) {
    ShowVillageResources(panel.At("ResourcesHeader"));
    SetText(panel, "Window/NameBack/_name", building.GetName());
    ShowVillagePrice(panel.At("Window/ResourcePanel/List"), building.NextLevel());
    SetInteractable(panel, "Window/ButtonCONFIRM", building.CanBuild());
    panel.At("Window/ButtonCONFIRM/NotResources").SetActive(!building.CanBuild());
}

}  // namespace merinth
