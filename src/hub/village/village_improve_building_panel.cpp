/*
 * Shows a built building's present level beside the next one and passes a confirmed purchase to
 * VillageScreen::BuildNextLevel. ShowPanel stores the building before UpdatePanel reads it.
 */
#include "hub/village/village_improve_building_panel.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "hub/shell/price_row.h"
#include "hub/village/village_captions.h"
#include "hub/village/village_screen.h"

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

// Both levels are read with at(), so an unbuilt building or one at its last level throws.
void Hub_VillageImproveBuildingPanel::UpdatePanel() {
    const int level = _building->GetLevel();
    ShowBuildOffer(GetNode(), *_building);
    ShowFrame("Window/IconFrame_Prev", level);
    ShowFrame("Window/IconFrame_Next", level + 1);
    // At level 1 the text describes levels 0 and 1 plainly, then level 2 in lime.
    SetText("Window/DescrPanel/_text",
            fmt::format("{}\n\n<color=lime>{}</color>", _building->GetDescr(/*fullLevels=*/true),
                        _building->DescribeLevel(level + 1)));
    ShowRequiredBuilding();
}

void Hub_VillageImproveBuildingPanel::ShowFrame(const std::string& frame, int level) const {
    SetSprite(frame + "/Icon", _building->levels.at(level).icon);
    SetText(frame + "/_level", BuildingLevelTitle(level));
}

void Hub_VillageImproveBuildingPanel::ShowRequiredBuilding() const {
    constexpr std::string_view kLabel = "Window/RequiredBuilding/_text";
    const VillageBuildingLevel& next = _building->NextLevel();
    // Shows the first required building only, while CanBuild checks each of them.
    if (next.requiredBuildingsIdent.empty()) {
        SetText(kLabel, "---");
        return SetColor(kLabel, NamedColor("white"));
    }
    const VillageBuilding& required = villageScreen->GetBuilding(next.requiredBuildingsIdent.front());
    // Counted from 0: a stored 1 is written as level 2.
    const int level = next.requiredBuildingsLevel.at(0);
    SetText(kLabel, required.GetName() + ' ' + ToLower(BuildingLevelCaption(level)));
    // An unbuilt building has level -1, below even a required level of 0.
    ColorByShortage(GetNode(), kLabel, level, required.GetLevel());
}

void Hub_VillageImproveBuildingPanel::ClickConfirmUpgrade() {
    // Asked again at the tap, because BuildNextLevel pays without checking.
    if (!_building || !_building->CanBuild()) return;
    HidePanel();
    villageScreen->BuildNextLevel(*_building);
}

}  // namespace merinth
