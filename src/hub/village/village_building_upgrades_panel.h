#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/widget.h"

namespace merinth {

class VillageBuilding;
class VillageScreen;

/// A building's one-off upgrades: a list, and an inspector that slides in and sells the chosen one.
class Hub_VillageBuildingUpgradesPanel : public Widget {
public:
    void ShowPanel(VillageBuilding& building);
    /// The next opening starts on the list.
    void HidePanel();
    /// By its place among the building's upgrades.
    void SelectUpgradeElement(int index);
    void Inspector_ClickReturn();
    void Inspector_ClickBuy();

    Ref<VillageScreen> villageScreen;
    Ref<Node> selector, upgradesListContent, upgradesListFab, upgradeInspector, resourcesHeader;
    Sound buySound;

private:
    void GenerateUpgradesList();
    void UpdateResourcesHeader() const;
    void UpdateSelectorPanel() const;
    void ShowUpgradeInspector() const;
    bool IsComplete(int index) const;

    Ref<VillageBuilding> _building;
    int _upgradeIndex = 0;
};

}  // namespace merinth
