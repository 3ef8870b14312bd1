#pragma once

#include "engine/render/ground/terrain.h"
#include "level/quests/game_scene.h"

namespace merinth {

/// A sub-scene as the editor handles it: its terrain, taken from the editor's sets, and its water.
class SubScene : public Component {
public:
    static constexpr int kMost = 3;
    static constexpr int kEnvironmentCount = 3;

    /// A copy of the editor's template. It has no terrain until it takes its set.
    static SubScene& Create(Node& parent, int slot);
    /// Adds one to the open level, with a name, a place and terrain sets that are free. Empty when the level is full.
    static Ref<SubScene> Append();

    GameScene& Game() const { return Require<GameScene>(); }
    /// Along x and z.
    Vec2 Size() const { return {terrain->data->size.x, terrain->data->size.z}; }
    void Resize(Vec2 size);
    void TakeTerrainSet();
    /// Each environment has a terrain of its own; the one left is kept as it stands.
    void SwitchEnvironment(int environment);
    /// Takes it out of the level at once. Its terrain stays in its set.
    void Discard();

    Ref<Terrain> terrain;
    Ref<Node> water;
    /// Which of an environment's three terrain sets is its own.
    int slot = 0;

private:
    Shared<TerrainData>& TerrainSet() const;
    void FitWater() const;
};

}  // namespace merinth
