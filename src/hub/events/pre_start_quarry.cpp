/*
 * Fills the quarry's panel with the state and running total of its two mines, and starts its
 * single level on easy. The record is looked up by name at each use, so nothing is cached between
 * refreshes.
 */
#include "engine/scene/declare.h"
#include "hub/events/pre_start_event.h"
#include "state/catalogue/level_bd.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

/// Shows which of the quarry's mines the village has, and what each has brought in so far.
class PreStartQuarry : public PreStartEvent {
public:
    void UpdatePanel() override;
    // Leaves the level index at its default of 0, as the quarry has one record.
    void StartEvent() override { StartOnEasy(Record(), "quarry"); }

    Ref<Node> mainPanel;

private:
    static LevelBD& Record() { return RecordNamed("Quarry"); }
    void ShowMine(std::string_view path, std::string_view building, std::string_view statistic);
};

COMPONENT(PreStartQuarry, PreStartEvent) {
    FIELDS(mainPanel);
}

constexpr int kTotalText = 444;

void PreStartQuarry::UpdatePanel() {
    // The statistic names are keys into the record and must match those under which the totals are
    // stored.
    ShowMine("Buildings/MineWood", "mine_wood", "woodTotalCollected");
    ShowMine("Buildings/MineOre", "mine_ore", "oreTotalCollected");
    SetText(*mainPanel, "ButtonSTART/_price", Record().energy);
}

void PreStartQuarry::ShowMine(std::string_view path, std::string_view building, std::string_view statistic) {
    const Node& mine = mainPanel->At(path);
    // The group and the icon are both on while the building is missing. The total below is written
    // in either case.
    SetGroupEnabled(mine, ".", !IsBuilt(building));
    mine.At("DisableIcon").SetActive(!IsBuilt(building));
    SetText(mine, "_total",
            fmt::format("{}: {}", VELMLocalizator::GetText(kTotalText), Record().GetCustomStatisticValue(statistic)));
}

}  // namespace merinth
