/*
 * Loads a stored level in two stages, so that a bad file cannot cost the user the open level.
 * LevelReader first builds the sub-scenes from the XML under a hidden draft node, then fills in
 * their terrain from separate files. Only when all of that has succeeded does LoadLocalBuild clear
 * the open level and move the draft's sub-scenes into its place. Trouble on the way is thrown as a
 * Failure, which LoadLocalBuild catches and shows.
 */
#include "editor/files/editor_load_module.h"

#include "editor/files/level_format.h"
#include "editor/files/terrain_save_data.h"
#include "editor/palette/placed_objects.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"
#include "level/files/editor_data.h"

namespace merinth {
namespace {

std::string ReadWhole(const Files::Path& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw Failure("{}: it is missing or cannot be read", file.filename().string());
    return std::move(*bytes);
}

/// Builds a stored level under a switched-off node, apart from the open one. Throws a Failure that names the file.
class LevelReader {
public:
    LevelReader(Node& draft, LevelHeading& heading) : draft(draft), heading(heading) {}

    void Read(const std::string& level) {
        const std::string fileName = LevelFile(level).filename();
        const Element root = ParseXml(fileName.c_str(), ReadWhole(LevelFile(level)));
        ReadXmlData(root);
        // A level without sub-scenes is refused here, because LoadLocalBuild goes on to open the
        // first one.
        if (!target) throw ContentError(root, "there is no <Scene>");
        // Terrain waits until the XML is done: its file is named after the sub-scene, and
        // ExchangeScene has by then set that name and the terrain's size.
        for (const Ref<SubScene>& scene : draft.ChildrenWith<SubScene>())
            ReadTerrain(TerrainFile(level, scene->GetNode().name), scene->terrain->Edit());
    }

private:
    /// Nesting plays no part: an entry belongs to the last "Scene" before it.
    void ReadXmlData(const Element& element) {
        // An element is handled before its children, so a "Scene" has become the target by the
        // time its quests and objects are reached.
        const auto attributes = XmlAttributes::Reading(element);
        if (element.kind == "Technical") heading.ExchangeTechnical(attributes);
        if (element.kind == "Level") heading.ExchangeNames(attributes);
        if (element.kind == "Scene") LoadGameScene(element);
        if (element.kind == "Quest") ExchangeQuest(attributes, Target(element).Game().sceneQuests.emplace_back());
        // An unknown enemy leaves an empty entry in the wave list instead of failing the load,
        // unlike an unknown object in LoadObject. Saving writes such an entry with an empty name.
        if (element.kind == "WaveEnemy")
            Target(element).Game().waveEnemies.push_back(
                {NamedTemplate(element, "GoName", KindOf(ObjectCategory::Enemy))});
        for (const ObjectKind& kind : kObjectKinds)
            if (element.kind == kind.element) LoadObject(kind, element);
        for (const Element& child : element.children) ReadXmlData(child);
    }

    void LoadGameScene(const Element& element) {
        // Taken before Create, so the new sub-scene is not among them. Their number is its index:
        // with two present, the third gets 2.
        const auto earlier = draft.ChildrenWith<SubScene>();
        if (std::ssize(earlier) == SubScene::kMost)
            throw ContentError(element, "there are more than {} sub-scenes", SubScene::kMost);
        target = SubScene::Create(draft, static_cast<int>(earlier.size()));
        ExchangeScene(XmlAttributes::Reading(element), *target);
        const std::string& name = target->GetNode().name;
        // Terrain files are named after sub-scenes, so two of one name would share a single file.
        for (const Ref<SubScene>& other : earlier)
            if (other->GetNode().name == name) throw ContentError(element, "two sub-scenes are named \"{}\"", name);
    }

    void LoadObject(const ObjectKind& kind, const Element& element) {
        const auto attributes = XmlAttributes::Reading(element);
        const Ref<Node> original = NamedTemplate(element, "ObjName", kind);
        if (!original) attributes.Refuse("ObjName");
        // The object goes under its container before ExchangePlace, which sets a world position
        // and rotation; moving it to a parent later could disturb them.
        Node& object = PlaceObject(*original, Target(element).At(kind.container));
        ExchangePlace(attributes, object);
        LoadComponentData(object, element);
        for (const auto& component : object.Components())
            if (auto* own = dynamic_cast<GameEditor::IGameEditorSaveLoadComponentData*>(component.get()))
                own->LoadGameEditorComponentData(element);
    }

    static void LoadComponentData(Node& object, const Element& element) {
        ExchangeComponents(XmlAttributes::Reading(element), object);
    }

    /// Empty when the kind's folder has none of that name.
    Ref<Node> NamedTemplate(const Element& element, std::string_view attribute, const ObjectKind& kind) const {
        const std::string& name = element[attribute];
        if (!name.empty() && !IsPlainName(name)) XmlAttributes::Reading(element).Refuse(attribute);
        const Element* definition = Content::Find("template", name);
        // A template from another kind's folder counts as not found, so a chest's name cannot slip
        // in where an enemy is expected.
        return definition && (*definition)["folder"] == kind.folder ? Ref<Node>(Template(name)) : nullptr;
    }

    SubScene& Target(const Element& element) const {
        if (!target) throw ContentError(element, "<{}> comes before the first <Scene>", element.kind);
        return *target;
    }

    static void ReadTerrain(const Files::Path& file, TerrainData& terrain) {
        const std::string bytes = ReadWhole(file);
        try {
            TerrainSaveData::Decode(bytes).ApplyTo(terrain);
        } catch (const Failure& failure) {
            // The decoder sees only bytes, so the file's name is put in front of its message here.
            throw Failure("{}: {}", file.filename().string(), failure.what());
        }
    }

    Node& draft;
    LevelHeading& heading;
    Ref<SubScene> target;
};

}  // namespace

COMPONENT(EditorLoadModule, Component) {
    FIELDS(loadProcessPanel);
    OPERATIONS(LoadLocalBuild, ResetToDefault);
}

void EditorLoadModule::LoadLocalBuild(const std::string& name) {
    LevelEditor& editor = Editor();
    loadProcessPanel->Show();
    Node& draft = Node::Create("Draft");
    draft.Hide();
    try {
        // Starts from the open level's heading with blank names, so a file that has no "Level"
        // element does not inherit the old level's names.
        LevelHeading heading = editor.Heading();
        heading.ruName = heading.enName = "";
        LevelReader(draft, heading).Read(name);
        // The open level is given up only here, after Read has returned; a Failure thrown earlier
        // skips all that follows in the block.
        ResetToDefault();
        for (const Ref<Node>& scene : draft.Children()) scene->SetParent(editor.scenesContainer);
        editor.SetHeading(heading);
        editor.levelName = name;
        editor.currScene = editor.scenesContainer->Child(0);
        editor.CurrentScene().Game().ApplyLighting();
    } catch (const Failure& failure) {
        editor.ShowFailure("The level was not loaded", failure.what());
    }
    // Reached after success and after a caught Failure alike. In the first case the sub-scenes
    // have already moved out; in the second the half-built ones go with the draft.
    draft.Destroy();
    loadProcessPanel->Hide();
}

void EditorLoadModule::ResetToDefault() {
    LevelEditor& editor = Editor();
    editor.ClearSelector(true);
    for (const Ref<SubScene>& scene : editor.SubScenes()) scene->Discard();
    // The heading is fetched, changed and handed back whole, so that only the names are emptied
    // and its date and camera values carry over.
    LevelHeading heading = editor.Heading();
    heading.ruName = heading.enName = "";
    editor.SetHeading(heading);
}

}  // namespace merinth
