#include "level/quests/zones.h"

//@includes

namespace merinth {

COMPONENT(OneTimeZone, HeroZone) { FIELDS(_entered); }
COMPONENT(PlaceForQuest, OneTimeZone) {}
COMPONENT(SceneSwitcher, OneTimeZone) {}
COMPONENT(GameTrigger, OneTimeZone) { FIELDS(eventName, eventParam); }

void OneTimeZone::OnHeroEnter() {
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

void GameTrigger::Start() { SetActive("Marker", IsEditorOpen()); }

void GameTrigger::OnFirstEntry() { Level::Instance()->SendEvent(eventName, eventParam); }

}  // namespace merinth
