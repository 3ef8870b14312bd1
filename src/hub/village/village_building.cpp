/*
 * Joins a building's fixed data, its levels, upgrades and prices, to the player's progress, which
 * stays in VillageEngine and is looked up by ident on each call. Prices are tested and paid
 * against the shared Bag. Testing and paying are separate steps, and the windows and the village
 * screen raise the level or mark the upgrade themselves.
 */
#include "hub/village/village_building.h"

#include "engine/scene/declare.h"
#include "hub/village/village_captions.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

RECORD(VillageBuildingLevel) {
    FIELDS(icon, descrLocalizId, requiredGold, requiredItems, requiredItemsCount, requiredBuildingsIdent,
           requiredBuildingsLevel, onSuccessBuildEvent);
}
RECORD(VillageBuildingUpgrade) {
    FIELDS(ident, nameLocalizationId, descrLocalizationId, requiredGold, requiredDiamonds, requiredItems,
           requiredItemsCount);
}
COMPONENT(VillageBuilding, Component) {
    FIELDS(ident, nameLocalizId, levels, upgrades, cameraPosition, cameraRotation, startBuildYPos, plot);
}

bool VillagePrice::IsAffordable() const {
    const Bag& bag = *Bag::Instance();
    for (size_t i = 0; i < requiredItems.size(); ++i)
        if (bag.GetItemCount(requiredItems[i]->ident) < requiredItemsCount.at(i)) return false;
    return bag.gold >= requiredGold && bag.diamonds >= requiredDiamonds;
}

// Checks nothing itself, so callers ask IsAffordable, CanBuild or CanBuy first.
void VillagePrice::Pay() const {
    Bag& bag = *Bag::Instance();
    bag.RemoveGold(requiredGold);
    bag.RemoveDiamonds(requiredDiamonds);
    for (size_t i = 0; i < requiredItems.size(); ++i)
        bag.RemoveItemFromBag(requiredItems[i]->ident, requiredItemsCount.at(i));
}

std::string VillageBuildingLevel::GetDescr() const {
    return VELMLocalizator::GetText(descrLocalizId);
}

// Required buildings come before the price, so a level the player can pay for is still refused
// while one of them is too low.
bool VillageBuildingLevel::CanBuild() const {
    for (size_t i = 0; i < requiredBuildingsIdent.size(); ++i)
        if (!VillageEngine::Instance()->CheckBuildingLevel(requiredBuildingsIdent[i], requiredBuildingsLevel.at(i)))
            return false;
    return IsAffordable();
}

std::string VillageBuildingUpgrade::GetName() const {
    return VELMLocalizator::GetText(nameLocalizationId);
}

std::string VillageBuildingUpgrade::GetDescr() const {
    return VELMLocalizator::GetText(descrLocalizationId);
}

// The reference leads into VillageEngine's own list: writing buildingLevel or an upgrade's
// complete flag through it changes the village's state. A building without a record throws, and so
// do GetLevel and all that rests on it.
VillageBuildingBdItem& VillageBuilding::GetBdData() const {
    auto& records = VillageEngine::Instance()->villageBuildings;
    const auto record = std::ranges::find(records, ident, &VillageBuildingBdItem::ident);
    if (record == records.end()) throw Failure("the village has no record of the building \"{}\"", ident);
    return *record;
}

int VillageBuilding::GetTotalUpgradesComplete() const {
    return VillageEngine::Instance()->GetTotalUpgradesComplete(ident);
}

std::string VillageBuilding::GetName() const {
    return VELMLocalizator::GetText(nameLocalizId);
}

// An unbuilt building gives an empty text, because levels.at(-1) would throw. With fullLevels, a
// building at level 2 gives three paragraphs, for levels 0, 1 and 2.
std::string VillageBuilding::GetDescr(bool fullLevels) const {
    if (!IsBuilt()) return {};
    if (!fullLevels) return levels.at(GetLevel()).GetDescr();
    std::string all = DescribeLevel(0);
    for (int level = 1; level <= GetLevel(); ++level) all += "\n\n" + DescribeLevel(level);
    return all;
}

std::string VillageBuilding::DescribeLevel(int level) const {
    return fmt::format("<i>{}: </i>{}", BuildingLevelCaption(level), levels.at(level).GetDescr());
}

// Child n is the model of level n. At level -1 no child matches, so all models are hidden and the
// plot is shown.
void VillageBuilding::ShowModel() {
    for (int level = 0; level < GetNode().ChildCount(); ++level) GetNode().Child(level).SetActive(level == GetLevel());
    plot->SetActive(!IsBuilt());
}

}  // namespace merinth
