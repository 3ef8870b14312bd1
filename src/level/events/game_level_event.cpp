/*
 * Gives level events their start rank and lets a level begin play without its start skill window.
 */
#include "level/events/game_level_event.h"

#include "engine/scene/declare.h"
#include "level/interface/ui.h"
#include "level/run/level.h"

namespace merinth {

COMPONENT(GameLevelEvent, Component) {
    type.StartRank(LevelStartRank::kRules);
}

void GameLevelEvent::SkipStartSkill() {
    UI::Instance()->startSkillWindow->Hide();
    Level::Instance()->Unpause();
}

}  // namespace merinth
