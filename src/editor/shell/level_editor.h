#pragma once

#include "editor/shell/editor_window.h"
#include "engine/render/ground/terrain_data.h"
#include "engine/render/mesh_renderer.h"

namespace merinth {

class EditorInspector;
class EditorObjectsWindow;
class GameItem;
class SubScene;
struct LevelHeading;

/// The editor's root: the open level, the selection, the hot keys and the choice of camera. Windows are its children.
class LevelEditor : public Widget, public Singleton<LevelEditor, WhenAbsent::Quiet> {
public:
    void SelectObject(Ref<Node> target);
    void ClearSelector(bool hideInspector);
    void SwitchCamera();
    void EnableHotkeys() { blockHotKeys = false; }
    void DisableHotkeys() { blockHotKeys = true; }
    void Quit();

    EditorWindow& Window(std::string_view name) const { return At(name).Require<EditorWindow>(); }
    void ShowFailure(std::string_view title, std::string_view reason) const;
    std::vector<Ref<SubScene>> SubScenes() const;
    /// Throws when there is none.
    SubScene& CurrentScene() const;
    /// Empty when no item has this ident.
    Ref<GameItem> FindItem(std::string_view ident) const;
    LevelHeading Heading() const;
    void SetHeading(const LevelHeading& heading);

    /// Both are empty until the level is first saved or loaded.
    std::string levelName, levelCreateDate;
    Ref<Node> currScene;
    EditorMode editorMode = EditorMode::None;
    Ref<Node> selectedGO;
    Ref<Node> menu, scenesContainer, sceneFab;
    Ref<EditorInspector> inspector;
    Ref<Node> editorCamera, playableCamera, gameplayCameraMask;
    Asset<"material"> selectedMaterial;
    Ref<EditorObjectsWindow> editorObjectsWindow;
    Ref<Node> systemTimeText, levelNameText;
    Shared<TerrainData> resetTerrainSummer, resetTerrainWinter, resetTerrainDesert;
    /// Three for each environment. A set that is in use is up to date only in its sub-scene.
    std::vector<Shared<TerrainData>> terrainDatas;
    bool mouseOnUI = false;
    bool blockHotKeys = false;
    std::vector<Ref<GameItem>> itemsBD;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void ShowClock() const;
    void SelectUnderPointer();
    void HotKeys();

    std::vector<std::pair<Ref<MeshRenderer>, Asset<"material">>> sourceMaterials;
};

inline LevelEditor& Editor() {
    return *LevelEditor::Instance();
}

}  // namespace merinth
