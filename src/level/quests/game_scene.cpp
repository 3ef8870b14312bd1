/*
 * Runs one scene of a level: its quests, its lighting and its waves of enemies. Quests are done in
 * list order, and the active one is the first not yet complete. Progress goes to that quest, and
 * completing it leads back to InitializeSceneQuest, which sets up the next or ends the scene.
 * Waves run apart from this in Update, once StartWaves has been called.
 */
#include "level/quests/game_scene.h"

#include "combat/enemies/enemy_spawn_point.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "level/interface/ui.h"
#include "level/run/level.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr int kGoOnText = 123;

}  // namespace

RECORD(WaveEnemy) {
    FIELDS(enemyGO);
}
RECORD(SceneEnvironment) {
    FIELDS(typeName, ambiLight, globalLight, globalLightIntense);
}

COMPONENT(GameScene, Component) {
    FIELDS(isEndLevelScene, sceneQuests, waveEnemies, horizontalClamp, verticalClamp, enemiesParent, interactParent,
           specialParent, trashParent, ambientColor, lightColor, availableGlobalLight, globalLightIntense,
           currEnvironmentIndex, levelEnvironments, _waveEnemiesAttack, enemySpawnPoints, waveEnemySpawnTime,
           _enemySpawnDelay);
    OPERATIONS(InitializeSceneQuest, AddCurrentQuestProgress);
}

void SceneEnvironment::ApplyEnvironmentToScene(GameScene& target) const {
    target.ambientColor = ambiLight;
    target.lightColor = globalLight;
    target.globalLightIntense = globalLightIntense;
    // The values are stored in the scene first because ApplyLighting reads them from there.
    target.ApplyLighting();
}

void GameScene::ApplyLighting() const {
    // The world must have a "Lighting" node with a "GlobalLight" below it, as both are used
    // without a check.
    Node& lighting = *World::Current().Find("Lighting");
    lighting.Child(0).SetActive(availableGlobalLight);
    Light& sun = lighting.At("GlobalLight").Require<Light>();
    sun.color = lightColor;
    sun.intensity = globalLightIntense;
    Atmosphere::Current().ambient = ambientColor;
}

// Gives -1 when all quests are complete, or when there are none.
int GameScene::GetActiveQuestIndex() const {
    const auto open = std::ranges::find(sceneQuests, false, &SceneQuest::isComplete);
    return open == sceneQuests.end() ? -1 : static_cast<int>(open - sceneQuests.begin());
}

// Points into `sceneQuests`, so it must not be kept while quests are added or removed.
SceneQuest* GameScene::GetActiveQuest() {
    const int index = GetActiveQuestIndex();
    return index < 0 ? nullptr : &sceneQuests[index];
}

int GameScene::GetCompleteQuestsCount() const {
    return static_cast<int>(std::ranges::count(sceneQuests, true, &SceneQuest::isComplete));
}

void GameScene::InitializeSceneQuest() {
    // Passes over quests that are already fulfilled when their turn comes, such as one whose item
    // was picked up early. If the second of three quests has 1 of 1, it is closed at once and the
    // third is shown. Each round either returns or completes a quest, so the loop ends.
    while (SceneQuest* quest = GetActiveQuest()) {
        quest->InitializeQuest(*this);
        if (quest->currProgress < quest->targetProgress)
            return UI::Instance()->BeginChangeQuestText(quest->GetQuestDescription(*this));
        quest->isComplete = true;
    }
    if (isEndLevelScene) return Level::Instance()->GameLevelComplete();
    UI::Instance()->BeginChangeQuestText(VELMLocalizator::GetText(kGoOnText));
    // A scene without a "SceneSwitcher" still shows the text to go on.
    if (const Ref<Node> switcher = specialParent->Find("SceneSwitcher")) switcher->Show();
}

void GameScene::AddCurrentQuestProgress() {
    SceneQuest* quest = GetActiveQuest();
    // Progress reported after the last quest is ignored.
    if (!quest) return;
    quest->currProgress += 1;
    // The switch starts as soon as the position is reached, before the quest is checked for
    // completion. The last scene is left out, since it ends the level instead.
    if (quest->questType == SceneQuest::QuestType::ReachPosition && !isEndLevelScene) StartSwitchToNext();
    if (quest->currProgress < quest->targetProgress)
        return UI::Instance()->SetQuestText(quest->GetQuestDescription(*this));
    // Must be set before the call below, which looks for the first quest still open.
    quest->isComplete = true;
    InitializeSceneQuest();
}

void GameScene::StartSwitchToNext() {
    // The next scene is the following sibling, so the order of the scene nodes is the order of
    // play.
    UI::Instance()->StartSceneSwitch(GetNode(), GetNode().Parent()->Child(Index() + 1));
}

void GameScene::StartWaves() {
    // Points are appended, so a second call would list each of them twice.
    for (const auto& point : specialParent->ChildrenWith<EnemySpawnPoint>()) enemySpawnPoints.push_back(point);
    _waveEnemiesAttack = true;
}

void GameScene::Update() {
    if (!_waveEnemiesAttack || waveEnemies.empty() || enemySpawnPoints.empty() || Level::Instance()->_levelPaused)
        return;
    // The update that uses up the delay does not spawn yet; the next one does. The first enemy
    // comes without a wait if the delay starts at zero.
    if (_enemySpawnDelay > 0) {
        _enemySpawnDelay -= Time::Delta();
        return;
    }
    // Copied before the erase, which destroys the front entry. Each enemy is spawned once, and the
    // waves are over when the list is empty.
    const Ref<Node> enemy = waveEnemies.front().enemyGO;
    waveEnemies.erase(waveEnemies.begin());
    _enemySpawnDelay = waveEnemySpawnTime;
    Random::Pick(enemySpawnPoints)->SpawnEnemy(enemy);
}

}  // namespace merinth
