/*
 * Answers questions about buildings and upgrades from villageBuildings, finding entries by ident
 * through RequireIdent. These methods are read-only; the list itself is public and is filled from
 * elsewhere.
 */
#include "state/village/village_engine.h"

#include "engine/scene/declare.h"
#include "state/idents.h"

namespace merinth {

RECORD(VillageBuildingUpgradeBdItem) {
    FIELDS(ident, complete);
}
RECORD(VillageBuildingBdItem) {
    FIELDS(ident, buildingLevel, levelCount, upgrades);
}
COMPONENT(VillageEngine, Component) {
    FIELDS(villageName, villageBuildings);
}

int VillageEngine::GetBuildingLevel(std::string_view buildingIdent) const {
    return RequireIdent(villageBuildings, buildingIdent).buildingLevel;
}

bool VillageEngine::CheckBuildingLevel(std::string_view buildingIdent, int requiredLevel) const {
    // An unbuilt building has level -1, so it fails even a required level of 0, while one just
    // built has 0 and passes.
    return GetBuildingLevel(buildingIdent) >= requiredLevel;
}

bool VillageEngine::CheckBuildingUpgrade(std::string_view buildingIdent, std::string_view upgradeIdent) const {
    return RequireIdent(RequireIdent(villageBuildings, buildingIdent).upgrades, upgradeIdent).complete;
}

int VillageEngine::GetTotalUpgradesComplete(std::string_view buildingIdent) const {
    // The projection compares the `complete` flag of each upgrade with true, so a building without
    // upgrades gives 0.
    return std::ranges::count(RequireIdent(villageBuildings, buildingIdent).upgrades, true,
                              &VillageBuildingUpgradeBdItem::complete);
}

}  // namespace merinth
