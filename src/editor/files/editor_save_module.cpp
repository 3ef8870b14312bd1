/*
 * Saves the open level as one terrain file for each sub-scene and one XML file for everything
 * else. All contents are built in memory first, so a name or value that is refused stops the save
 * before the disk is touched. The XML is filled by the same exchange functions that loading uses,
 * here in writing mode. ReplaceTogether then puts the files in place.
 */
#include "editor/files/editor_save_module.h"

#include "editor/files/level_format.h"
#include "editor/files/terrain_save_data.h"
#include "editor/palette/placed_objects.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/camera_editor.h"
#include "editor/shell/editor_level_window.h"
#include "editor/shell/level_editor.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/scene/declare.h"
#include "level/files/editor_data.h"

namespace merinth {
namespace {

using FileBytes = std::vector<std::pair<Files::Path, std::string>>;

XmlAttributes AddChild(Element& parent, std::string_view kind) {
    return XmlAttributes::Writing(parent.Add({.kind = std::string(kind)}));
}

Element& SaveObjectComponentsInXml(Node& object, Element& element) {
    ExchangeComponents(XmlAttributes::Writing(element), object);
    return element;
}

void SaveObjectFromScene(Node& object, Element& element) {
    // The loader finds the template by this name, so a placed object has to keep the name of its
    // template.
    element.Set("ObjName", object.name);
    ExchangePlace(XmlAttributes::Writing(element), object);
    SaveObjectComponentsInXml(object, element);
    for (const auto& component : object.Components())
        if (auto* own = dynamic_cast<GameEditor::IGameEditorSaveLoadComponentData*>(component.get()))
            own->SaveGameEditorComponentData(element);
}

void SaveScene(SubScene& scene, Element& element) {
    ExchangeScene(XmlAttributes::Writing(element), scene);
    for (SceneQuest& quest : scene.Game().sceneQuests) ExchangeQuest(AddChild(element, "Quest"), quest);
    for (const WaveEnemy& entry : scene.Game().waveEnemies)
        AddChild(element, "WaveEnemy").Value("GoName", entry.enemyGO ? entry.enemyGO->name : "");
    // Objects are written by kind, container after container. Those already destroyed can still be
    // listed under their container and are skipped.
    for (const ObjectKind& kind : kObjectKinds)
        for (const Ref<Node>& object : scene.At(kind.container).Children())
            if (!object->IsDestroyed()) SaveObjectFromScene(*object, element.Add({.kind = kind.element}));
}

/// No old file is touched before every new one lies whole beside it.
void ReplaceTogether(const FileBytes& files) {
    // Puts the new file in the same folder as the old one: "Hall.raw" is first written as
    // "Hall.raw.saving".
    const auto beside = [](Files::Path path) { return path += ".saving"; };
    // Clears away the new files before reporting. Some may not have been written yet, hence the
    // check that they exist.
    const auto giveUp = [&](const Files::Path& culprit) {
        for (const auto& [path, bytes] : files)
            if (Files::Exists(beside(path))) Files::Remove(beside(path));
        throw Failure("{} cannot be written", culprit.string());
    };
    std::error_code ignored;
    // A folder that bears the file's name would only stop the renaming below, when other files
    // might already be replaced, so it is looked for here.
    for (const auto& [path, bytes] : files)
        if (is_directory(path, ignored) || !Files::Replace(beside(path), bytes)) giveUp(path);
    for (const auto& [path, bytes] : files)
        if (!Files::Rename(beside(path), path)) giveUp(path);
}

}  // namespace

COMPONENT(EditorSaveModule, Component) {
    FIELDS(saveProcessPanel);
    OPERATIONS(SaveLocalBuild, Save);
}

void EditorSaveModule::Save() {
    SaveLocalBuild(Editor().levelName);
}

void EditorSaveModule::SaveLocalBuild(const std::string& name) {
    if (name.empty()) return Editor().Window("SaveWindow").ShowWindow();
    saveProcessPanel->Show();
    try {
        FileBytes files;
        for (const Ref<SubScene>& scene : Editor().SubScenes())
            files.emplace_back(TerrainFile(name, scene->GetNode().name),
                               TerrainSaveData::Of(*scene->terrain->data).Encode());
        // The level file is last in the list, so it is renamed after the terrain files that belong
        // to it.
        files.emplace_back(LevelFile(name), XmlDocumentText(CreateXmlData()));
        ReplaceTogether(files);
        // The level takes the new name only once its files are in place; a failed save under
        // another name leaves the old one.
        Editor().levelName = name;
    } catch (const Failure& failure) {
        Editor().ShowFailure("The level was not saved", failure.what());
    }
    saveProcessPanel->Hide();
}

Element EditorSaveModule::CreateXmlData() const {
    LevelEditor& editor = Editor();
    // Only a level without a date gets one, so later saves keep the first. It is set before the
    // heading is taken, which carries the date into the XML.
    if (editor.levelCreateDate.empty()) editor.levelCreateDate = ShortDateText(Device::LocalNow());
    LevelHeading heading = editor.Heading();
    Element root{.kind = "BUILD"};
    heading.ExchangeTechnical(AddChild(root, "Technical"));
    heading.ExchangeNames(AddChild(root, "Level"));
    for (const Ref<SubScene>& scene : editor.SubScenes()) SaveScene(*scene, root.Add({.kind = "Scene"}));
    return root;
}

}  // namespace merinth
