#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "state/village/village_engine.h"
#include "toolkit/localisation/text_table.h"

namespace merinth {

class GameItem;

/// What a level or an upgrade of a building costs.
struct VillagePrice {
    bool IsAffordable() const;
    void Pay() const;

    int requiredGold = 0;
    int requiredDiamonds = 0;
    /// Paired by position.
    std::vector<Ref<GameItem>> requiredItems;
    std::vector<int> requiredItemsCount;
};

struct VillageBuildingLevel : VillagePrice {
    std::string GetDescr() const;
    bool CanBuild() const;

    Sprite icon;
    TextId descrLocalizId;
    /// Paired by position.
    std::vector<std::string> requiredBuildingsIdent;
    std::vector<int> requiredBuildingsLevel;
    /// Raised for the first level only.
    Event<> onSuccessBuildEvent;
};

struct VillageBuildingUpgrade : VillagePrice {
    std::string GetName() const;
    std::string GetDescr() const;
    /// Does not ask whether it is complete already.
    bool CanBuy() const { return IsAffordable(); }

    std::string ident;
    TextId nameLocalizationId, descrLocalizationId;
};

/// A building of the village view. Its children are its models, one for each level.
class VillageBuilding : public Component {
public:
    VillageBuildingBdItem& GetBdData() const;
    /// -1 when not built; 0 is the first level.
    int GetLevel() const { return GetBdData().buildingLevel; }
    bool IsBuilt() const { return GetLevel() >= 0; }
    bool IsAtLastLevel() const { return GetLevel() + 1 >= std::ssize(levels); }
    const VillageBuildingLevel& NextLevel() const { return levels.at(GetLevel() + 1); }
    bool CanBuild() const { return !IsAtLastLevel() && NextLevel().CanBuild(); }
    int GetTotalUpgradesComplete() const;

    std::string GetName() const;
    const Sprite& GetIcon() const { return levels.at(GetLevel()).icon; }
    /// Of its level, or with `fullLevels` of each level reached.
    std::string GetDescr(bool fullLevels) const;
    /// The level's description under its number.
    std::string DescribeLevel(int level) const;

    /// Shows the model of its level, or the empty plot.
    void ShowModel();

    std::string ident;
    TextId nameLocalizId;
    std::vector<VillageBuildingLevel> levels;
    std::vector<VillageBuildingUpgrade> upgrades;
    /// Where the village camera looks at it from.
    Vec3 cameraPosition{0}, cameraRotation{0};
    /// How deep under the ground it starts to rise.
    float startBuildYPos = -7;
    Ref<Node> plot;
};

}  // namespace merinth
