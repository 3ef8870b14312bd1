#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class VillageBuilding;
class VillageScreen;

/// The list of all buildings, and the panel on which a new one is bought.
class Hub_VillageBuildingsWindow : public Widget {
public:
    void ShowWindow();
    void UpdateWindow();
    void HideWindow();
    /// `entry` is one of `buildingPanels`.
    void SelectBuilding(const Node& entry);
    void ShowBuyPanel(VillageBuilding& building);
    void BuyPanel_ClickBuild();

    /// Each is named after its building's ident.
    std::vector<Ref<Node>> buildingPanels;
    Ref<Node> buyPanel;
    Ref<VillageScreen> villageScreen;
    Color availableColor{0.05f, 0.7f, 0, 0.5f};
    Color notAvailableColor{0.36f, 0.36f, 0.36f, 0.5f};

private:
    void OnCreate() override;
    void UpdateEntry(const Node& entry) const;

    Ref<VillageBuilding> _buyVb;
};

}  // namespace merinth
