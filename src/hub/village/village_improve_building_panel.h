#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class VillageBuilding;
class VillageScreen;

/// Compares a building's level with the next, and sells that.
class Hub_VillageImproveBuildingPanel : public Widget {
public:
    /// For a building below its last level.
    void ShowPanel(VillageBuilding& building);
    void UpdatePanel();
    void HidePanel() { GetNode().Hide(); }
    void ClickConfirmUpgrade();

    Ref<VillageScreen> villageScreen;

private:
    void ShowFrame(const std::string& frame, int level) const;
    void ShowRequiredBuilding() const;

    Ref<VillageBuilding> _building;
};

}  // namespace merinth
