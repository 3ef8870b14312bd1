#include "hub/village/village_improve_building_panel.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "hub/village/village_captions.h"
#include "hub/village/village_screen.h"
#include "state/common.h"

namespace merinth {

COMPONENT(Hub_VillageImproveBuildingPanel, Component) {
    FIELDS(villageScreen);
    OPERATIONS(UpdatePanel, HidePanel, ClickConfirmUpgrade);
}

void Hub_VillageImproveBuildingPanel::ShowPanel(VillageBuilding& building) {
    _building = building;
    UpdatePanel();
    GetNode().Show();
}

void Hub_VillageImproveBuildingPanel::UpdatePanel() {
    const int level = _building->GetLevel();
    ShowBuildOffer(GetNode(), *_building);
    ShowFrame("Window/IconFrame_Prev", level);
    ShowFrame("Window/IconFrame_Next", level + 1);
    SetText("Window/DescrPanel/_text", fmt::format("{}\n\n<color=lime>{}</color>", _building->GetDescr(/*fullLevels=*/true),
                                                   _building->DescribeLevel(level + 1)));
    ShowRequiredBuilding();
}

void Hub_VillageImproveBuildingPanel::ShowFrame(const std::string& frame, int level) const {
    SetSprite(frame + "/Icon", _building->levels.at(level).icon);
    SetText(frame + "/_level", BuildingLevelTitle(level));
}

void Hub_VillageImproveBuildingPanel::ShowRequiredBuilding() const {
    const VillageBuildingLevel& next = _building->NextLevel();
    std::string caption = "---";
    bool isMet = true;
    if (!next.requiredBuildingsIdent.empty()) {
        const VillageBuilding& required = villageScreen->GetBuilding(next.requiredBuildingsIdent.front());
        const int level = next.requiredBuildingsLevel.at(0);
        caption = required.GetName() + ' ' + ToLower(BuildingLevelCaption(level));
        isMet = required.GetLevel() >= level;
    }
    SetText("Window/RequiredBuilding/_text", caption);
    SetColor("Window/RequiredBuilding/_text", isMet ? Color{1, 1, 1, 1} : Common::Orange);
}

void Hub_VillageImproveBuildingPanel::ClickConfirmUpgrade() {
    if (!_building || !_building->CanBuild()) return;
    HidePanel();
    villageScreen->BuildNextLevel(*_building);
}

}  // namespace merinth
