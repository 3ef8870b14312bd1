/*
 * Keeps a list of the level's sub-scenes and a panel that edits the current one. Rebuilding the
 * list makes a row for each sub-scene and, on the way, collects the idents of chests and pickups
 * in a second list. Selecting a row makes its sub-scene the editor's current one, and the edits
 * then work on that, so one must be current before they run. Edits of the environment, the size
 * and the water height reload the panel from the sub-scene afterwards.
 */
#include "editor/scenes/editor_scene_properties_window.h"

#include "editor/palette/placed_objects.h"
#include "editor/scenes/scene_list_dialog.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/camera_editor.h"
#include "editor/shell/level_editor.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "level/loot/crate.h"
#include "level/loot/level_chest.h"
#include "level/loot/level_pickup_item.h"

namespace merinth {
namespace {

constexpr Color kRepeatedIdent{1, 0, 0, 1};
constexpr Vec3 kViewOffset{15, 25, 8}, kViewAngles{45, 0, 0};
constexpr float kWaterStep = 0.1f;

SubScene& Current() {
    return Editor().CurrentScene();
}

// Looks the sub-scene up by the row's name, so one that was renamed without its row would no
// longer be found.
Node& SceneOf(const Node& row) {
    return Editor().scenesContainer->At(row.name);
}

// A name that matches no button switches every mark off, for instance when a terrain's size has no
// button of its own.
void MarkOnly(const Node& buttons, std::string_view name) {
    for (const Ref<Node>& button : buttons.Children()) button->At("active").SetActive(button->name == name);
}

}  // namespace

COMPONENT(EditorScenePropertiesWindow, EditorWindow) {
    FIELDS(content, propertiesWindow, environmentDropdown, widthContainer, heightContainer, colorPicker,
           globalLightEnable, endSceneToggle, waterToggle, waterHeightText, questsEditor, waveEnemiesEditor,
           staticLootListContent, sceneFab, staticLootItemFab, isAmbientEdit, clipboardColor);
    OPERATIONS(UpdateWindow, SelectScene, ShowSceneProperties, SetCameraOnScene, AddNewScene, RemoveSelectedScene,
               SetEnvironmentType, SetWidth, SetHeight, SwitchLightType, SwitchGlobalLightEnbale, ChangeColor,
               SetAmbientIntensity, CopyColor, PasteColor, ChangeEndScene, ChangeWaterVisible, WaterHeightMinus,
               WaterHeightPlus, ShowQuestsEditor, ShowWaveEnemiesEditor);
}

void EditorScenePropertiesWindow::OnShow() {
    TakeOver(EditorMode::None);
    UpdateWindow();
}

void EditorScenePropertiesWindow::UpdateWindow() {
    content->DestroyChildren();
    staticLootListContent->DestroyChildren();
    // The set spans all sub-scenes, so an ident used in two of them counts as repeated. It is
    // emptied together with the list because AddRow fills both.
    staticLootIdents.clear();
    propertiesWindow->Hide();
    for (const Ref<SubScene>& scene : Editor().SubScenes()) {
        Node& row = AddRow(*scene);
        // Only the current sub-scene's row opens the panel again; with no current sub-scene it
        // stays hidden.
        if (Editor().currScene.Get() == &scene->GetNode()) SelectScene(row);
    }
}

Node& EditorScenePropertiesWindow::AddRow(const SubScene& scene) {
    Node& row = Instantiate(*sceneFab, content);
    const Node& interact = scene.At(KindOf(ObjectCategory::Interact).container);
    row.name = scene.GetNode().name;
    SetText(row, "Name", row.name);
    SetText(row, "CratesContainer/_count", interact.ChildrenWith<Crate>().size());
    int spots = 0;
    for (const Ref<Node>& object : interact.Children()) {
        const Ref<LootSpot> chest = object->Get<LevelChest>(), pickup = object->Get<LevelPickupItem>();
        spots += (chest ? 1 : 0) + (pickup ? 1 : 0);
        // An object with both counts twice, and is listed once, by the pickup's ident.
        if (const Ref<LootSpot> listed = pickup ? pickup : chest; listed && !listed->ident.empty())
            StaticLootInfo_AddElementInList(listed->ident);
    }
    SetText(row, "LootsContainer/_count", spots);
    SetText(row, "EnemiesContainer/_count", scene.At(KindOf(ObjectCategory::Enemy).container).ChildCount());
    return row;
}

void EditorScenePropertiesWindow::StaticLootInfo_AddElementInList(const std::string& ident) {
    const Node& row = Instantiate(*staticLootItemFab, staticLootListContent);
    SetText(row, "_Ident", ident);
    // insert reports false for an ident that is already in the set. Of A, B, A only the third row
    // turns red; the first A keeps its colour.
    if (!staticLootIdents.insert(ident).second) SetColor(row, "_Ident", kRepeatedIdent);
}

void EditorScenePropertiesWindow::SelectScene(Ref<Node> row) {
    MarkOnly(*content, row->name);
    // The current sub-scene has to be set first, since the lighting and the panel below both go
    // through Current().
    Editor().currScene = SceneOf(*row);
    Current().Game().ApplyLighting();
    ShowSceneProperties();
}

void EditorScenePropertiesWindow::ShowSceneProperties() {
    UpdateScenePropertiesWindow();
    propertiesWindow->Show();
}

void EditorScenePropertiesWindow::SetCameraOnScene(Ref<Node> row) {
    CameraEditor::Instance()->MoveTo(SceneOf(*row).Position() + kViewOffset, kViewAngles);
}

void EditorScenePropertiesWindow::AddNewScene() {
    // Append gives nothing when the level is full, and then the list stays as it is. Otherwise one
    // row is added without a rebuild, and its idents are checked against those of the earlier
    // rows.
    if (const Ref<SubScene> scene = SubScene::Append()) SelectScene(AddRow(*scene));
}

void EditorScenePropertiesWindow::RemoveSelectedScene() {
    // The last sub-scene can't be removed, so this never leaves the level without one.
    if (!Editor().currScene || Editor().SubScenes().size() <= 1) return;
    Editor().ClearSelector(true);
    Current().Discard();
    // Discard has emptied the editor's current scene, so the rebuild finds no row to select and
    // leaves the panel hidden.
    UpdateWindow();
}

void EditorScenePropertiesWindow::UpdateScenePropertiesWindow() {
    const SubScene& scene = Current();
    const GameScene& game = scene.Game();
    environmentDropdown->value = game.currEnvironmentIndex;
    MarkOnly(*widthContainer, "Button" + FloatText(scene.Size().x));
    // Size() carries the terrain's z extent in its y.
    MarkOnly(*heightContainer, "Button" + FloatText(scene.Size().y));
    // In ambient mode the picker keeps the colour it has, because lightColor is edited only in the
    // other mode.
    if (!isAmbientEdit) colorPicker->color = game.lightColor;
    globalLightEnable->isOn = game.availableGlobalLight;
    endSceneToggle->isOn = game.isEndLevelScene;
    waterToggle->isOn = scene.water->IsActive();
    SetText(*waterHeightText, ".", FixedText(scene.water->Position().y, 1, /*integerDigits=*/2));
    ShowWaveCount(game);
}

// The wave dialog calls this too as it closes, to bring the count up to date.
void EditorScenePropertiesWindow::ShowWaveCount(const GameScene& scene) const {
    SetText(*propertiesWindow, "Extra/ButtonWaveEnemies/Text",
            fmt::format("МОНСТРЫ ДЛЯ ВОЛНЫ ({})", scene.waveEnemies.size()));
}

void EditorScenePropertiesWindow::SetEnvironmentType() {
    Current().SwitchEnvironment(environmentDropdown->value);
    UpdateScenePropertiesWindow();
}

void EditorScenePropertiesWindow::SetWidth(int width) {
    // Resize takes both sides, so the one that is not edited is passed back as it stands.
    Current().Resize({width, Current().Size().y});
    UpdateScenePropertiesWindow();
}

void EditorScenePropertiesWindow::SetHeight(int length) {
    Current().Resize({Current().Size().x, length});
    UpdateScenePropertiesWindow();
}

void EditorScenePropertiesWindow::SwitchLightType(bool ambient) {
    const Node& colors = propertiesWindow->At("Color");
    // Set before the reload at the end, which loads the light colour into the picker only when
    // ambient editing is off.
    isAmbientEdit = ambient;
    colors.At("ButtonAmbient/active").SetActive(ambient);
    colors.At("ButtonGlobal/active").SetActive(!ambient);
    colors.At("SliderIntensity").SetActive(ambient);
    UpdateScenePropertiesWindow();
}

void EditorScenePropertiesWindow::SwitchGlobalLightEnbale() {
    Current().Game().availableGlobalLight = globalLightEnable->isOn;
    Current().Game().ApplyLighting();
}

void EditorScenePropertiesWindow::ChangeColor(Color color) {
    if (isAmbientEdit) return;
    Current().Game().lightColor = color;
    Current().Game().ApplyLighting();
}

void EditorScenePropertiesWindow::CopyColor() {
    // The copy belongs to the window and not to a sub-scene, so a colour copied from one can be
    // pasted after selecting another.
    clipboardColor = colorPicker->color;
    SetInteractable(*propertiesWindow, "Color/ButtonPasteColor", true);
}

void EditorScenePropertiesWindow::PasteColor() {
    colorPicker->SetColor(clipboardColor);
}

void EditorScenePropertiesWindow::ChangeEndScene() {
    Current().Game().isEndLevelScene = endSceneToggle->isOn;
}

void EditorScenePropertiesWindow::ChangeWaterVisible() {
    Current().water->SetActive(waterToggle->isOn);
}

void EditorScenePropertiesWindow::WaterHeightMinus() {
    RaiseWater(-kWaterStep);
}

void EditorScenePropertiesWindow::WaterHeightPlus() {
    RaiseWater(kWaterStep);
}

void EditorScenePropertiesWindow::RaiseWater(float step) {
    Current().water->localPosition.y += step;
    UpdateScenePropertiesWindow();
}

void EditorScenePropertiesWindow::ShowQuestsEditor() {
    questsEditor->ShowFor(Current().Game());
}

void EditorScenePropertiesWindow::ShowWaveEnemiesEditor() {
    waveEnemiesEditor->ShowFor(Current().Game());
}

}  // namespace merinth
