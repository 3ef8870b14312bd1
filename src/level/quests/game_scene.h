#pragma once

#include "engine/scene/component.h"
#include "level/quests/scene_quest.h"

namespace merinth {

class EnemySpawnPoint;
class GameScene;

struct WaveEnemy {
    Ref<Node> enemyGO;
};

/// A lighting preset that the editor offers.
struct SceneEnvironment {
    void ApplyEnvironmentToScene(GameScene& target) const;

    std::string typeName;
    Color ambiLight, globalLight;
    float globalLightIntense = 1;
};

/// One sub-scene of a level: its quests, which are done in order, its waves, its light and its camera limits.
class GameScene : public Component {
public:
    /// Sub-scene i lies this far times i along z.
    static constexpr float kSpacing = 100;

    /// Activates the next open quest, or finishes the sub-scene.
    void InitializeSceneQuest();
    void AddCurrentQuestProgress();
    /// -1 when all are complete.
    int GetActiveQuestIndex() const;
    /// Null when all are complete.
    SceneQuest* GetActiveQuest();
    int GetCompleteQuestsCount() const;

    int Index() const { return GetNode().SiblingIndex(); }
    void StartSwitchToNext();
    void StartWaves();
    /// Lights the world as this sub-scene wants.
    void ApplyLighting() const;

    bool isEndLevelScene = false;
    std::vector<SceneQuest> sceneQuests;
    std::vector<WaveEnemy> waveEnemies;
    /// The camera's least and greatest x, and its z from the sub-scene's own offset.
    Vec2 horizontalClamp, verticalClamp;
    Ref<Node> enemiesParent, interactParent, specialParent, trashParent;
    Color ambientColor, lightColor;
    bool availableGlobalLight = true;
    float globalLightIntense = 1.8f;
    int currEnvironmentIndex = 0;
    std::vector<SceneEnvironment> levelEnvironments;
    bool _waveEnemiesAttack = false;
    std::vector<Ref<EnemySpawnPoint>> enemySpawnPoints;
    float waveEnemySpawnTime = 3.5f;
    float _enemySpawnDelay = 3.5f;

private:
    void Update() override;
};

}  // namespace merinth
