#pragma once

#include "engine/scene/component.h"

namespace merinth {

struct VillageBuildingUpgradeBdItem {
    std::string ident;
    bool complete = false;
};

struct VillageBuildingBdItem {
    std::string ident;
    /// -1 when not built; 0 is the first level.
    int buildingLevel = -1;
    /// How many levels the building in the hub has; a save that goes beyond is refused.
    int levelCount = 1;
    std::vector<VillageBuildingUpgradeBdItem> upgrades;
};

/// What stands in the village. Buildings and their upgrades unlock features everywhere else.
class VillageEngine : public Component, public Singleton<VillageEngine, WhenAbsent::Quiet> {
public:
    int GetBuildingLevel(std::string_view buildingIdent) const;
    /// With level 0: whether it is built.
    bool CheckBuildingLevel(std::string_view buildingIdent, int requiredLevel) const;
    bool CheckBuildingUpgrade(std::string_view buildingIdent, std::string_view upgradeIdent) const;
    int GetTotalUpgradesComplete(std::string_view buildingIdent) const;

    /// Typed by the player.
    std::string villageName;
    std::vector<VillageBuildingBdItem> villageBuildings;
};

}  // namespace merinth
