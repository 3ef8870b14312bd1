/*
 * Lets a zone act once, on the hero's first entry. OneTimeZone holds the latch and calls
 * OnFirstEntry, where the derived zones advance the current quest, start the switch to the next
 * sub-scene or send a level event.
 */
#include "level/quests/zones.h"

#include "engine/scene/declare.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(OneTimeZone, HeroZone) {
    FIELDS(_entered);
}
COMPONENT(PlaceForQuest, OneTimeZone) {}
COMPONENT(SceneSwitcher, OneTimeZone) {}
COMPONENT(GameTrigger, OneTimeZone) {
    FIELDS(eventName, eventParam);
}

void OneTimeZone::OnHeroEnter() {
    // The flag is set before the action runs, so an entry during the action cannot start it again.
    if (!std::exchange(_entered, true)) OnFirstEntry();
}

void PlaceForQuest::OnFirstEntry() {
    Level::Instance()->currentScene->AddCurrentQuestProgress();
    GetNode().Hide();
}

void SceneSwitcher::OnFirstEntry() {
    GetNode().GetInParents<GameScene>()->StartSwitchToNext();
    GetNode().Hide();
}

void GameTrigger::Start() {
    SetActive("Marker", IsEditorOpen());
}

void GameTrigger::OnFirstEntry() {
    Level::Instance()->SendEvent(eventName, eventParam);
}

}  // namespace merinth
