#pragma once

#include "hub/shell/hub_screen.h"
#include "hub/village/village_building.h"

namespace merinth {

class VillageCamera;

/// The village seen through its own camera, with a panel for the selected building.
class VillageScreen : public HubScreen {
public:
    void ShowScreen() override;
    void HideScreen() override;
    void UpdateScreen() override;
    void OnHubStart() override { ShowAllBuyedBuildings(); }
    std::string BuildingName(const std::string& ident) const override { return GetBuilding(ident).GetName(); }

    void SetActiveBuilding(std::string_view buildingIdent);
    void ClickNextBuilding() { Browse(1); }
    void ClickPreviousBuilding() { Browse(-1); }
    void CurrBuildingPanel_ClickInfo();
    void CurrBuildingPanel_ClickImprove();
    void CurrBuildingPanel_ClickUpgrades();

    /// From 0 for a new village to 1 for one with every level and upgrade.
    float GetVillageProgress() const;
    void ShowAllBuyedBuildings();
    /// Throws when there is none.
    VillageBuilding& GetBuilding(std::string_view ident) const { return *villageBuildings[IndexOf(ident)]; }
    /// The player's name for the village, or else the usual one.
    static std::string GetVillageName();

    /// Pays for the building's next level, which must be allowed, and saves. The screen is away while it rises.
    void BuildNextLevel(VillageBuilding& building);

    int currBuildingIndex = 0;
    /// The first is built from the start.
    std::vector<Ref<VillageBuilding>> villageBuildings;
    Ref<Node> villageView;
    Ref<VillageCamera> villageCamera;
    Ref<Node> buildProcessDustFX;

private:
    VillageBuilding& Selected() const { return *villageBuildings.at(currBuildingIndex); }
    int IndexOf(std::string_view ident) const;
    void Browse(int step);
    void LookAt(const VillageBuilding& building);
    void SwitchView(bool toVillage);
};

}  // namespace merinth
