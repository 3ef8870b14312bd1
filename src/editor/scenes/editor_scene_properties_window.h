#pragma once

#include <set>

#include "editor/shell/editor_window.h"

namespace merinth {

class ColorPicker;
class Dropdown;
class GameScene;
class SceneListDialog;
class SubScene;
class Toggle;

/// Lists the sub-scenes and the level's loot idents, and edits the current sub-scene. A row is named like its
/// sub-scene.
class EditorScenePropertiesWindow : public EditorWindow {
public:
    void UpdateWindow();
    void SelectScene(Ref<Node> row);
    void ShowSceneProperties();
    void SetCameraOnScene(Ref<Node> row);
    void AddNewScene();
    void RemoveSelectedScene();
    void UpdateScenePropertiesWindow();
    void ShowWaveCount(const GameScene& scene) const;

    void SetEnvironmentType();
    void SetWidth(int width);
    void SetHeight(int length);
    void SwitchLightType(bool ambient);
    void SwitchGlobalLightEnbale();
    /// The ambient colour changes only with the environment.
    void ChangeColor(Color color);
    /// The ambient intensity, too.
    void SetAmbientIntensity(float) {}
    void CopyColor();
    void PasteColor();
    void ChangeEndScene();
    void ChangeWaterVisible();
    void WaterHeightMinus();
    void WaterHeightPlus();
    void ShowQuestsEditor();
    void ShowWaveEnemiesEditor();

    Ref<Node> content, propertiesWindow;
    Ref<Dropdown> environmentDropdown;
    Ref<Node> widthContainer, heightContainer;
    Ref<ColorPicker> colorPicker;
    Ref<Toggle> globalLightEnable, endSceneToggle, waterToggle;
    Ref<Node> waterHeightText;
    Ref<SceneListDialog> questsEditor, waveEnemiesEditor;
    Ref<Node> staticLootListContent, sceneFab, staticLootItemFab;
    bool isAmbientEdit = true;
    Color clipboardColor;

private:
    void OnShow() override;
    Node& AddRow(const SubScene& scene);
    /// A repeated ident is listed in red.
    void StaticLootInfo_AddElementInList(const std::string& ident);
    void RaiseWater(float step);

    std::set<std::string> staticLootIdents;
};

}  // namespace merinth
