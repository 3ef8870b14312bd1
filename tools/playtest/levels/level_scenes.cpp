/*
 * Lists the catalogue's scenes that use the level template, loads one with the provider aimed at
 * its record, and switches between the sub-scenes of the loaded level. EnterSubScene works on the
 * current Level instance, so a level has to be loaded before it is called.
 */
#include "playtest/levels/level_scenes.h"

#include "combat/hero/player.h"
#include "engine/scene/world.h"
#include "level/interface/game_camera.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/player/provider.h"

namespace merinth {

std::vector<std::string> LevelSceneNames() {
    std::vector<std::string> names;
    for (const Element* scene : Content::All("scene"))
        if ((*scene)["use"] == "Level") names.push_back(scene->Name());
    return names;
}

Ref<LevelBD> OpenLevel(Session& session, const std::string& name) {
    if (SceneName() == "START") session.Boot();
    const auto records = World::Current().FindAll<LevelBD>();
    const auto found =
        std::ranges::find_if(records, [&](const auto& record) { return record->LevelSceneName == name; });
    const Ref<LevelBD> record = found == records.end() ? Ref<LevelBD>() : *found;
    // Set before the load, because LoadScene runs the scene's first frame at once. Without a
    // record the earlier target stays.
    if (record) Provider::Instance()->targetLevel = record;
    Provider::Instance()->eventLevelIndex = 0;
    session.LoadScene(name);
    return record;
}

void EnterSubScene(GameScene& scene) {
    Level& level = *Level::Instance();
    for (const auto& other : level.scenesContainer->ChildrenWith<GameScene>()) {
        other->GetNode().SetActive(other.Get() == &scene);
        // Terrain is looked up by the sub-scene's index, and there may be none.
        if (const Ref<Node> terrain = level.TerrainOf(other->Index())) terrain->SetActive(other.Get() == &scene);
    }
    level.currentScene = scene;
    scene.ApplyLighting();
    Player::Instance()->Teleport(scene.At("[SPECIAL]/_START_POSITION_"));
    // The camera comes last, once the current scene and the hero's place have changed.
    GameCamera::Instance()->UpdateClamp();
    GameCamera::Instance()->SetPositionToTarget();
}

}  // namespace merinth
