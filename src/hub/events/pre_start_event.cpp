/*
 * Holds what the start panels share: showing and hiding around the hub's menu, the energy check,
 * goal counting and the usual way to launch a level. Derived panels fill themselves in UpdatePanel
 * and begin play in StartEvent.
 */
#include "hub/events/pre_start_event.h"

#include "engine/scene/declare.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/level_launch.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quests.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"

namespace merinth {

COMPONENT(PreStartEvent, Component) {
    OPERATIONS(Show, Hide, UpdatePanel, StartEvent);
}

// The panel is filled before it becomes visible. An override that chooses what UpdatePanel
// displays must do so before calling this.
void PreStartEvent::Show() {
    UpdatePanel();
    GetNode().Show();
    Hub().HideMenu();
    Common::PlaySound(Common::Instance()->clickCampaignLevel);
}

void PreStartEvent::Hide() {
    GetNode().Hide();
    Hub().ShowMenu();
    Common::PlaySound(Common::Instance()->clickBackSound1);
}

// A cost of 5 asks for 8, while a cost of 12 asks for 12.
bool PreStartEvent::HasEnergyFor(int cost) {
    return RequireEnergy(std::max(cost, kLeastEnergy));
}

// The daily task can vary, but the achievement is "events" for each kind of event.
void PreStartEvent::CountStart(std::string_view questName, std::string_view dailyTask) {
    GlobalMainQuests::AddQuestProgress_CompleteEvent(questName);
    Achievements& achievements = *Achievements::Instance();
    achievements.AddDailyProgress(dailyTask, 1);
    achievements.AddAchievementProgress("events", 1);
}

void PreStartEvent::StartOnEasy(LevelBD& level, std::string_view questName, int eventLevelIndex) {
    // Energy is checked before anything is counted or changed, so a refusal leaves no trace in the
    // goals.
    if (!HasEnergyFor(level.energy)) return;
    CountStart(questName);
    Provider::Instance()->levelDifficult = Difficult::Easy;
    LaunchLevel(level, level.energy, eventLevelIndex);
}

LevelBD& PreStartEvent::RecordNamed(std::string_view name) {
    return BD::Instance()->eventsContainer->At(name).Require<LevelBD>();
}

// Gives the first match. The pointer leads into the Provider's vector, so adding or removing a
// contract can invalidate it.
const ActiveEvent* FindContract(std::string_view recordName) {
    for (const ActiveEvent& open : Provider::Instance()->activeEvents)
        if (open.Event->GetNode().name == recordName) return &open;
    return nullptr;
}

bool IsBuilt(std::string_view building) {
    return VillageEngine::Instance()->CheckBuildingLevel(building, 0);
}

}  // namespace merinth
