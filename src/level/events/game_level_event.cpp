#include "level/events/game_level_event.h"

//@includes

namespace merinth {

COMPONENT(GameLevelEvent, Component) { type.StartRank(LevelStartRank::kRules); }

void GameLevelEvent::SkipStartSkill() {
    UI::Instance()->startSkillWindow->Hide();
    Level::Instance()->Unpause();
}

}  // namespace merinth
