/*
 * Starts a puzzle level shortly after loading and records its completion on a win.
 */
#include "level/events/puzzle_level.h"

#include "engine/scene/declare.h"
#include "level/interface/ui.h"
#include "state/catalogue/level_bd.h"
#include "state/player/provider.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(PuzzleLevel, GameLevelEvent) {}

void PuzzleLevel::Start() {
    After(0.2f, [] {
        constexpr int kSolvePuzzleText = 99;
        SkipStartSkill();
        // Set directly, because SkipStartSkill starts no quest chain that could supply the text.
        UI::Instance()->SetQuestText(VELMLocalizator::GetText(kSolvePuzzleText));
    });
}

void PuzzleLevel::CompleteEvent() {
    LevelBD& record = *Provider::Instance()->targetLevel;
    // Set together, without asking which difficulty was played.
    record.easyComplete = record.mediumComplete = record.hardComplete = true;
}

}  // namespace merinth
