#include "engine/core/text.h"
#include "engine/render/ground/terrain.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"

namespace merinth {

/// Lets a tester switch parts of the loaded level's scenery, to compare what they cost to draw.
class DebugUiPanel : public Component {
public:
    /// 0 is the plain ground, 1 the detailed one.
    void SwitchTerrainShader(int index);
    void SwitchTerrain();
    void SwitchTrees() { Switch(_treeShow, {"Tree", "Oak", "Pine", "Palm"}); }
    void SwitchGrass() { Switch(_grassShow, {"Grass"}); }

private:
    static void Switch(bool& isShown, std::initializer_list<std::string_view> nameParts);

    bool _treeShow = true;
    bool _grassShow = true;
};

COMPONENT(DebugUiPanel, Component) {
    OPERATIONS(SwitchTerrainShader, SwitchTerrain, SwitchTrees, SwitchGrass);
}

void DebugUiPanel::SwitchTerrainShader(int index) {
    for (const Ref<Terrain>& terrain : World::Current().FindAll<Terrain>()) terrain->detailed = index != 0;
}

void DebugUiPanel::SwitchTerrain() {
    for (const Ref<Terrain>& terrain : World::Current().FindAll<Terrain>())
        terrain->GetNode().SetActive(!terrain->GetNode().IsActive());
}

void DebugUiPanel::Switch(bool& isShown, std::initializer_list<std::string_view> nameParts) {
    isShown = !isShown;
    const Ref<Node> environment = World::Current().Find("[ENVIRONMENT]");
    if (!environment) return;
    for (const Ref<Node>& child : environment->Children())
        if (std::ranges::any_of(nameParts, [&](std::string_view part) { return Contains(child->name, part); }))
            child->SetActive(isShown);
}

}  // namespace merinth
