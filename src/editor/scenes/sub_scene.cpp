/*
 * Adds, resizes and removes the editor's sub-scenes. Terrain data sits in a table of the editor,
 * picked by slot and environment; a sub-scene works on the data it has taken and puts it back
 * before it switches environment or is discarded. The water is refitted whenever terrain is taken
 * or resized.
 */
#include "editor/scenes/sub_scene.h"

#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

constexpr float kUnscaledWaterSide = 10;

std::string NameAt(int index) {
    return fmt::format("Scene_{}", index + 1);
}

Vec3 PlaceAt(int index) {
    return kForward * (GameScene::kSpacing * index);
}

/// The lowest index that no sub-scene has taken.
int FirstFree(const std::function<bool(const SubScene&, int)>& takes) {
    const auto scenes = Editor().SubScenes();
    // In Append's searches a sub-scene takes at most one index, so with two of them the count
    // stops at 2 or sooner.
    int index = 0;
    while (std::ranges::any_of(scenes, [&](const Ref<SubScene>& scene) { return takes(*scene, index); })) ++index;
    return index;
}

}  // namespace

COMPONENT(SubScene, Component) {
    FIELDS(terrain, water, slot);
}

SubScene& SubScene::Create(Node& parent, int slot) {
    auto& scene = Instantiate(*Editor().sceneFab, parent).Require<SubScene>();
    scene.slot = slot;
    return scene;
}

Ref<SubScene> SubScene::Append() {
    // Listed before the new one is made, so back() below is an older sub-scene, which gives up its
    // end-of-level flag.
    const auto others = Editor().SubScenes();
    if (std::ssize(others) >= kMost) return {};
    const int name = FirstFree([](const SubScene& other, int i) { return other.GetNode().name == NameAt(i); });
    const int place = FirstFree(
        [](const SubScene& other, int i) { return Distance(other.Position(), PlaceAt(i)) < GameScene::kSpacing / 2; });
    const int freeSlot = FirstFree([](const SubScene& other, int i) { return other.slot == i; });
    SubScene& scene = Create(*Editor().scenesContainer, freeSlot);
    scene.GetNode().name = NameAt(name);
    scene.GetNode().SetPosition(PlaceAt(place));
    scene.TakeTerrainSet();
    if (!others.empty()) others.back()->Game().isEndLevelScene = false;
    return scene;
}

Shared<TerrainData>& SubScene::TerrainSet() const {
    // Slot 1 in environment 2 uses entry 1 + 3 * 2 = 7.
    return Editor().terrainDatas.at(slot + kMost * Game().currEnvironmentIndex);
}

void SubScene::TakeTerrainSet() {
    terrain->data = TerrainSet();
    FitWater();
}

void SubScene::SwitchEnvironment(int environment) {
    GameScene& game = Game();
    // Goes to the old environment's entry, so it must come before currEnvironmentIndex changes,
    // while TakeTerrainSet needs the new index.
    TerrainSet() = terrain->data;
    game.levelEnvironments.at(environment).ApplyEnvironmentToScene(game);
    game.currEnvironmentIndex = environment;
    TakeTerrainSet();
}

void SubScene::Resize(Vec2 size) {
    Vec3& extent = terrain->Edit().size;
    extent = {size.x, extent.y, size.y};
    FitWater();
}

void SubScene::FitWater() const {
    const Vec2 size = Size();
    water->localPosition = {size.x / 2, water->localPosition.y, size.y / 2};
    // A width of 40 gives a scale of 4, with the centre at x = 20.
    water->localScale = {size.x / kUnscaledWaterSide, 1, size.y / kUnscaledWaterSide};
}

void SubScene::Discard() {
    TerrainSet() = terrain->data;
    if (Editor().currScene.Get() == &GetNode()) Editor().currScene = {};
    GetNode().SetParent({});
    GetNode().Destroy();
}

}  // namespace merinth
