/*
 * Keeps the editor's shell running around the open level: selection, hot keys, test play, the
 * clock and failure messages. Start fills the terrain pool, the item list and the palette, then
 * appends the first sub-scene. Update refreshes what is displayed before it handles clicks and hot
 * keys. A selection lives in two places, selectedGO and the original materials in sourceMaterials,
 * and SelectObject and ClearSelector change both together. Heading and SetHeading carry the
 * level's date, view and names out of the editor and back in.
 */
#include "editor/shell/level_editor.h"

#include "editor/files/editor_save_module.h"
#include "editor/files/level_format.h"
#include "editor/inspector/editor_inspector.h"
#include "editor/palette/editor_objects_window.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/camera_editor.h"
#include "editor/shell/editor_level_window.h"
#include "engine/platform/device.h"
#include "engine/scene/declare.h"
#include "state/items/game_item.h"
#include "state/upper_floors.h"

namespace merinth {
namespace {

// Added along kUp to the flattened position in SwitchCamera, so it counts from height zero and not
// from the terrain below.
constexpr float kPlayCameraHeight = 16.7f;

}  // namespace

COMPONENT(LevelEditor, Component) {
    FIELDS(levelName, levelCreateDate, currScene, editorMode, selectedGO, menu, scenesContainer, sceneFab, inspector,
           editorCamera, playableCamera, gameplayCameraMask, selectedMaterial, editorObjectsWindow, systemTimeText,
           levelNameText, resetTerrainSummer, resetTerrainWinter, resetTerrainDesert, mouseOnUI, blockHotKeys, itemsBD);
    OPERATIONS(SelectObject, ClearSelector, SwitchCamera, EnableHotkeys, DisableHotkeys, Quit);
    // The cameras and brushes read `mouseOnUI`.
    type.StartRank(-1);
}

void LevelEditor::OnCreate() {
    RegisterEditor(*this);
}

void LevelEditor::Start() {
    // Entries of one environment lie side by side, in the order summer, winter, desert. With three
    // for each, winter starts at index 3 and desert at index 6.
    for (const auto& original : {resetTerrainSummer, resetTerrainWinter, resetTerrainDesert})
        terrainDatas.insert(terrainDatas.end(), SubScene::kMost, original);
    for (const Ref<Node>& item : World::Current().TemplatesIn("_ITEMS")) itemsBD.push_back(item->Require<GameItem>());
    editorObjectsWindow->FillPalette();
    // CurrentScene goes through currScene, so this has to come before the lighting is applied.
    currScene = SubScene::Append()->GetNode();
    CurrentScene().Game().ApplyLighting();
}

void LevelEditor::Update() {
    // Taken anew before the click is handled, so that a click on a window does not also select the
    // object behind it.
    mouseOnUI = IsPointerOverInterface();
    ShowClock();
    SetText(*levelNameText, ".", levelName.empty() ? "Unsaved level" : levelName);
    if (Input::Pressed(MouseButton::Left)) SelectUnderPointer();
    // While a text field has the focus, typing a "v" into a name must not switch the camera.
    if (!blockHotKeys && !InputField::IsAnyFocused()) HotKeys();
}

void LevelEditor::ShowClock() const {
    const DateTime now = Device::LocalNow();
    // Taking away midnight leaves the time of day. At 09:05:30 the hours are 9 and the minutes 5,
    // shown as "9:05", since the minutes alone are padded.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    SetText(*systemTimeText, ".", fmt::format("{}:{:02}", time.hours().count(), time.minutes().count()));
}

void LevelEditor::SelectUnderPointer() {
    if (mouseOnUI || Input::Held(Key::LeftControl) || editorObjectsWindow->brushGO ||
        editorMode == EditorMode::LandscapeEdit)
        return;
    // A click that hits nothing keeps the present selection; Escape is what drops it.
    if (const Ref<Node> object = ObjectUnderPointer()) SelectObject(object);
}

void LevelEditor::HotKeys() {
    if (Input::Pressed(Key::Escape)) {
        Window("ScenesWindow").HideWindow();
        Window("SettingsWindow").HideWindow();
        editorObjectsWindow->ClearBrush();
        ClearSelector(true);
    }
    if (Input::Pressed(Key::Tab)) Window("ScenesWindow").SwitchWindow();
    if (Input::Pressed(Key::F1)) Window("LevelWindow").SwitchWindow();
    if (Input::Pressed(Key::F2)) Window("LandscapeWindow").SwitchWindow();
    if (Input::Pressed(Key::F3)) Window("ObjectsWindow").SwitchWindow();
    if (Input::Pressed(Key::V)) SwitchCamera();
    if (Input::Control() && Input::Pressed(Key::S)) Require<EditorSaveModule>().Save();
    if (Input::Control() && Input::Pressed(Key::L)) Window("LoadWindow").ShowWindow();
}

void LevelEditor::SelectObject(Ref<Node> target) {
    // The old highlight must go first. If the same object were selected twice, its renderers would
    // otherwise still wear selectedMaterial, and that would be saved as their original.
    ClearSelector(true);
    selectedGO = target;
    for (const Ref<MeshRenderer>& renderer : target->GetAllInChildren<MeshRenderer>())
        if (renderer->IsLive())
            sourceMaterials.emplace_back(renderer, std::exchange(renderer->material, selectedMaterial));
    inspector->ShowInspector();
}

void LevelEditor::ClearSelector(bool hideInspector) {
    // Emptied first: hiding the inspector clears a selection that it still finds.
    const bool hadSelection = static_cast<bool>(std::exchange(selectedGO, {}));
    // With nothing selected the inspector is left as it is, even when hiding was asked for.
    if (hadSelection && hideInspector && inspector->GetNode().IsActiveInTree()) inspector->HideInspector();
    // The list is emptied as the walk starts. A renderer that is gone, or has been given another
    // material since it was selected, is passed over, so a newer material is not overwritten by
    // the saved one.
    for (const auto& [renderer, material] : std::exchange(sourceMaterials, {}))
        if (renderer && renderer->material == selectedMaterial) renderer->material = material;
}

void LevelEditor::SwitchCamera() {
    // The direction of the switch comes from the camera itself, with no flag that could disagree
    // with it.
    const bool playTests = editorCamera->IsActiveInTree();
    if (playTests) {
        // Test play has to show the objects in their own materials, without the highlight.
        ClearSelector(true);
        for (const char* name : {"ScenesWindow", "LandscapeWindow", "ObjectsWindow"}) Window(name).HideWindow();
        // Nothing is copied on the way back, so editing resumes from where the editor camera was
        // left.
        playableCamera->SetPosition(Flat(editorCamera->Position()) + kUp * kPlayCameraHeight);
    }
    playableCamera->SetActive(playTests);
    gameplayCameraMask->SetActive(playTests);
    editorCamera->SetActive(!playTests);
    menu->SetActive(!playTests);
}

void LevelEditor::Quit() {
    Device::Quit();
}

void LevelEditor::ShowFailure(std::string_view title, std::string_view reason) const {
    Log::Warning("{}: {}", title, reason);
    SetText("FailureWindow/Window/Header/Title", title);
    SetText("FailureWindow/Window/Reason", reason);
    Window("FailureWindow").ShowWindow();
}

std::vector<Ref<SubScene>> LevelEditor::SubScenes() const {
    return scenesContainer->ChildrenWith<SubScene>();
}

SubScene& LevelEditor::CurrentScene() const {
    return currScene->Require<SubScene>();
}

Ref<GameItem> LevelEditor::FindItem(std::string_view ident) const {
    // If two items share an ident, the one that comes first in itemsBD is found.
    const auto found = std::ranges::find_if(itemsBD, [&](const Ref<GameItem>& item) { return item->ident == ident; });
    return found == itemsBD.end() ? nullptr : *found;
}

LevelHeading LevelEditor::Heading() const {
    const auto& names = At("LevelWindow").Require<EditorLevelWindow>();
    return {levelCreateDate, editorCamera->Position(), AnglesOf(*editorCamera), names.ruNameInput->text,
            names.enNameInput->text};
}

// The counterpart of Heading: a value added to one has to be added to the other. It leaves
// levelName as it is, because the heading does not carry it.
void LevelEditor::SetHeading(const LevelHeading& heading) {
    const auto& names = At("LevelWindow").Require<EditorLevelWindow>();
    levelCreateDate = heading.createDate;
    CameraEditor::Instance()->MoveTo(heading.cameraPosition, heading.cameraAngles);
    names.ruNameInput->text = heading.ruName;
    names.enNameInput->text = heading.enName;
}

}  // namespace merinth
