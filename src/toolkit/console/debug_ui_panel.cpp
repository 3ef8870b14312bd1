#include "engine/core/text.h"
#include "engine/render/ground/terrain.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"

namespace merinth {

/// One way to draw the ground.
struct TerrainShader {
    /// Off, the ground keeps its plain paint, without patches and facets of other shades.
    bool detailed = true;
};

RECORD(TerrainShader) {
    FIELDS(detailed);
}

/// Lets a tester switch parts of the loaded level's scenery, to compare what they cost to draw.
class DebugUiPanel : public Component {
public:
    /// Every ground of the level takes it, as they share one look. An index beyond the list does nothing.
    void SwitchTerrainShader(int index);
    void SwitchTerrain();
    void SwitchTrees() { Switch(_treeShow, {"Tree", "Oak", "Pine", "Palm"}); }
    void SwitchGrass() { Switch(_grassShow, {"Grass"}); }

    /// The ground in view. Taken afresh when it is gone or when the level shows another.
    Ref<Node> Terrain;
    std::vector<TerrainShader> terrainShaders;
    /// The root that holds the loaded level's ground, taken afresh once it is gone.
    Ref<Node> level;

private:
    /// Empty outside a level.
    Ref<Node> Level();
    /// Sets every child of each "[ENVIRONMENT]" of the level whose name holds one of these.
    void Switch(bool& isShown, std::initializer_list<std::string_view> nameParts);

    bool _treeShow = true;
    bool _grassShow = true;
};

COMPONENT(DebugUiPanel, Component) {
    FIELDS(Terrain, terrainShaders, level);
    OPERATIONS(SwitchTerrainShader, SwitchTerrain, SwitchTrees, SwitchGrass);
}

namespace {

void CollectEnvironments(const Node& node, std::vector<Ref<Node>>& found) {
    for (const auto& child : node.ChildNodes())
        if (child->name == "[ENVIRONMENT]")
            found.push_back(child.get());
        else
            CollectEnvironments(*child, found);
}

}  // namespace

void DebugUiPanel::SwitchTerrainShader(int index) {
    if (!Level() || index < 0 || index >= std::ssize(terrainShaders)) return;
    for (const Ref<merinth::Terrain>& ground : level->GetAllInChildren<merinth::Terrain>())
        ground->detailed = terrainShaders[index].detailed;
}

void DebugUiPanel::SwitchTerrain() {
    if (!Level()) return;
    for (const Ref<merinth::Terrain>& ground : level->GetAllInChildren<merinth::Terrain>())
        if (ground->GetNode().IsActiveInTree() && &ground->GetNode() != Terrain.Get()) Terrain = &ground->GetNode();
    if (Terrain) Terrain->SetActive(!Terrain->IsActive());
}

Ref<Node> DebugUiPanel::Level() {
    if (level) return level;
    const std::vector<Ref<merinth::Terrain>> grounds = World::Current().FindAll<merinth::Terrain>();
    if (!grounds.empty()) level = &grounds.front()->GetNode().Root();
    return level;
}

void DebugUiPanel::Switch(bool& isShown, std::initializer_list<std::string_view> nameParts) {
    isShown = !isShown;
    if (!Level()) return;
    std::vector<Ref<Node>> environments;
    CollectEnvironments(*level, environments);
    for (const Ref<Node>& environment : environments)
        for (const Ref<Node>& child : environment->Children())
            if (std::ranges::any_of(nameParts, [&](std::string_view part) { return Contains(child->name, part); }))
                child->SetActive(isShown);
}

}  // namespace merinth
