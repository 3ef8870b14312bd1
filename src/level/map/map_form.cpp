/*
 * Expands a map or landscape element into nodes and changes to existing nodes. For a map, its
 * position in the level is found first, because it supplies the default tier and biome and the
 * numbering of things. Map then builds biome, legend, grid, land and things, each from those
 * before it, and the describing functions read from it. AddContentsTo moves the holders out, so it
 * comes after everything that looks into them.
 */
#include "engine/core/text.h"
#include "level/map/dressing.h"
#include "level/map/furnishing.h"
#include "level/map/unseen_walls.h"
#include "level/quests/game_scene.h"

namespace merinth {
namespace {

/// How far inside the walkable ground the camera stops: at the sides, at the near end and at the far end.
constexpr float kSideInset = 4, kNearInset = 4.5f, kFarInset = 9;

/// Where a map stands among those of its level.
struct Position {
    int index = 0;
    // These defaults also serve a landscape and a map found in no definition, which then counts as
    // both first and last of its level.
    bool isLast = true;
    std::string tier = "1";
    /// The pictures of the maps before it.
    std::string earlier;
    /// The biome of the nearest of them that names one.
    std::string biome = "meadow";
};

void CollectMaps(const Element& element, std::vector<const Element*>& maps) {
    if (element.kind == "map") return maps.push_back(&element);
    for (const Element& child : element.children) CollectMaps(child, maps);
}

// A form is given only its own element, so the definition around it is found by its place in the file.
Position PositionOf(const Element& map) {
    for (const char* kind : {"scene", "template"}) {
        for (const Element* level : Content::All(kind)) {
            if (std::string_view(level->file) != map.file) continue;
            std::vector<const Element*> maps;
            CollectMaps(*level, maps);
            // Within one file the line alone identifies a map, so each map has to start on a line
            // of its own.
            const auto found = std::ranges::find(maps, map.line, &Element::line);
            if (found == maps.end()) continue;
            Position position{.index = static_cast<int>(found - maps.begin()), .isLast = *found == maps.back()};
            // The level's "tier" comes first, then its "number", then the default of 1. A "tier"
            // on the map itself still overrides the result when Map is built.
            position.tier = level->Get("tier", level->Get("number", position.tier));
            for (const Element* before : std::span(maps.begin(), found)) {
                position.earlier += before->text;
                position.biome = before->Get("biome", position.biome);
            }
            return position;
        }
    }
    return {};
}

/// The map's own attributes override the biome's.
Element BiomeOf(const Element& map, const Position& position) {
    Element biome = BiomeNamed(map.Get("biome", position.biome), map);
    for (const auto& [name, value] : map.attributes) {
        // An attribute passes if it belongs to the map itself, has a dot, or already exists in the
        // biome. A misspelt name therefore throws instead of being silently ignored. The dotted
        // ones are handed on by DescribeSubScene.
        const bool isOwn = std::ranges::count(Words("biome seed tier quests waves"), name) || Contains(name, ".");
        if (!isOwn && !biome.Has(name)) throw ContentError(map, "<{}> has no attribute \"{}\"", map.kind, name);
        biome.Set(name, value);
    }
    for (const Element& child : map.children)
        if (!std::ranges::count(Words("key scatter node quest at"), child.kind))
            throw ContentError(child, "a map holds no <{}>", child.kind);
    return biome;
}

/// All that both forms make of a picture.
struct Map {
    Map(const Element& form, const Position& position)
        : form(form),
          biome(BiomeOf(form, position)),
          legend(biome, form),
          grid(form, legend),
          land(grid, biome),
          things(grid, land, form, form.Get("tier", position.tier), position.earlier) {}

    void AddContentsTo(Element& node) {
        // Holder creates what is missing, so all five nodes exist even when empty, and GameScene
        // can refer to them by name. The move empties them, so this may run only once per Map.
        for (const char* holder : {"[ENEMY]", "[INTERACT]", "[SPECIAL]", "[ENVIRONMENT]", "[TRASH]"})
            node.Add(std::move(things.Holder(holder)));
        node.Add(DescribeUnseenWalls(grid, form));
        node.Add(DescribeDressing(land, biome, form));
        for (const Element& child : form.children)
            if (child.kind == "at") node.Add(child);
    }

    // Members are constructed in this order, whatever the initialiser list says, and each needs
    // the ones above it. The land and the things keep references to the grid, and the things to
    // the land, so a Map has to stay where it was built.
    const Element& form;
    const Element biome;
    const Legend legend;
    const MapGrid grid;
    const Landform land;
    Furnishing things;
};

/// From a word such as "kill" or "find:KeyRed:2".
Element QuestOf(const std::string& word, const Element& where) {
    static const std::map<std::string, std::string> kTypes{{"kill", "KillThemAll"},
                                                           {"wave", "KillWave"},
                                                           {"reach", "ReachPosition"},
                                                           {"flags", "CaptureFlag"},
                                                           {"find", "FindItem"}};
    const std::vector<std::string> parts = Split(word, ':');
    const auto type = kTypes.find(parts[0]);
    // A word outside the table is taken as the quest type itself. "find:KeyRed:2" gives FindItem
    // with ident KeyRed and targetProgress 2.
    Element quest = where.Make("sceneQuests", {{"questType", type == kTypes.end() ? parts[0] : type->second}});
    if (parts.size() > 1) quest.Set("ident", parts[1]);
    if (parts.size() > 2) quest.Set("targetProgress", parts[2]);
    return quest;
}

void AddQuests(Element& gameScene, const Element& map) {
    const bool hasElements = std::ranges::count(map.children, "quest", &Element::kind) > 0;
    // The default applies only without a "quests" attribute, and written quest elements suppress
    // it. With the attribute present, its quests and the written ones are both added.
    const std::string usual = hasElements ? "" : map.Has("waves") ? "kill wave" : "kill";
    for (const std::string& word : Words(map.Get("quests", usual))) gameScene.Add(QuestOf(word, map));
    for (const Element& written : map.children) {
        if (written.kind != "quest") continue;
        Element& quest = gameScene.Add(QuestOf(written.Get<std::string>("do"), written));
        // Runs after QuestOf, so an attribute written on the element replaces what the word in
        // "do" set.
        for (const auto& [name, value] : written.attributes)
            if (name != "do") quest.Set(name, value);
    }
}

/// Lists the waves' enemies, and returns the inactive node that holds one of each kind to copy.
Element AddWaves(Element& gameScene, Map& map) {
    Element originals = map.form.Make("node", {{"name", "[WAVES]"}, {"active", "false"}});
    for (const std::string& word : Words(map.form["waves"])) {
        const std::vector<std::string> parts = Split(word, '*');
        const std::string& kind = parts[0];
        const std::optional<int> count = parts.size() > 1 ? ParseInt(parts[1]) : 1;
        if (!count) throw ContentError(map.form, "waves: bad count in \"{}\"", word);
        const std::string name = "Wave" + kind;
        // One original serves every mention of a kind: "g*2 Ogre g" makes the two originals Waveg
        // and WaveOgre but four waveEnemies entries. If a key offers several templates, the choice
        // is thus made once for all copies.
        if (!std::ranges::count(originals.children, name, &Element::Name)) {
            // A single character is looked up as a letter of the legend; anything longer is used
            // as a template name.
            const Element key =
                kind.size() == 1 ? map.legend.Key(kind[0], map.form) : map.form.Make("key", {{"use", kind}});
            originals.Add(map.things.NodeOf(key)).Set("name", name);
        }
        for (int i = 0; i < *count; ++i) gameScene.Add(map.form.Make("waveEnemies", {{"enemyGO", "[WAVES]/" + name}}));
    }
    return originals;
}

/// Both ends meet in the middle when the range is too short for its insets.
Vec2 Inset(float least, float greatest) {
    // A walkable range from 0 to 6 with insets of 4 at both ends arrives as 4 and 2, and becomes 3
    // and 3.
    return least <= greatest ? Vec2(least, greatest) : Vec2((least + greatest) / 2);
}

Element DescribeSubScene(Map& map, const Position& position, Vec3 offset) {
    const auto [least, greatest] = map.grid.WalkableBounds();
    Element gameScene =
        map.form.Make("GameScene", {{"isEndLevelScene", ToText(position.isLast)},
                                    {"horizontalClamp", ToText(Inset(least.x + kSideInset, greatest.x - kSideInset))},
                                    {"verticalClamp", ToText(Inset(least.y + kNearInset, greatest.y - kFarInset))},
                                    {"enemiesParent", "[ENEMY]"},
                                    {"interactParent", "[INTERACT]"},
                                    {"specialParent", "[SPECIAL]"},
                                    {"trashParent", "[TRASH]"},
                                    {"ambientColor", map.biome["ambient"]},
                                    {"lightColor", map.biome["sun"]},
                                    {"globalLightIntense", map.biome["intensity"]}});
    AddQuests(gameScene, map.form);

    Element node = map.form.Make("node", {{"name", fmt::format("Scene{}", position.index)}, {"pos", ToText(offset)}});
    // Must come before the scene is moved into the node, because it still adds the wave entries to
    // it.
    Element waves = AddWaves(gameScene, map);
    node.Add(std::move(gameScene));
    // The reference points into the node's children, so it has to be filled before the next Add,
    // which may relocate them.
    Element& overrides = node.Add(map.form.Make("at"));
    for (const auto& [name, value] : map.form.attributes)
        if (Contains(name, ".")) overrides.Set(name, value);
    node.Add(std::move(waves));
    map.AddContentsTo(node);
    return node;
}

/// Changes to a node made from the template Lighting.
Element Lit(Element lighting, const Element& biome) {
    // Only sets and adds to the element it is given, so it works on a fresh node as well as on an
    // "at" that changes an existing one.
    const Vec2 fog = biome.Get<Vec2>("fogRange");
    lighting.Set("Atmosphere.ambient", biome["ambient"]).Set("Atmosphere.fogColor", biome["fog"]);
    lighting.Set("Atmosphere.fogStart", ToText(fog.x)).Set("Atmosphere.fogEnd", ToText(fog.y));
    lighting.Add(lighting.Make("at", {{"path", "GlobalLight"},
                                      {"rot", biome["sunAngle"]},
                                      {"Light.color", biome["sun"]},
                                      {"Light.intensity", biome["intensity"]}}));
    return lighting;
}

std::vector<Element> ExpandMap(const Element& form) {
    const Position position = PositionOf(form);
    // Maps of a level are lined up one spacing apart: the first stays at the origin and the third
    // moves two spacings forward.
    const Vec3 offset = kForward * (GameScene::kSpacing * position.index);
    Map map(form, position);
    // Has to look before DescribeSubScene, which moves the contents of this holder away.
    if (!std::ranges::count(map.things.Holder("[SPECIAL]").children, "_START_POSITION_", &Element::Name))
        throw ContentError(form, "the map needs an '@', where the hero starts");

    std::vector<Element> parts{form.Make("at", {{"path", "[SCENES]"}}), form.Make("at", {{"path", "[SPECIAL]"}})};
    parts[0].Add(DescribeSubScene(map, position, offset));
    // The terrain hangs outside the scene's node, so it needs the same offset again to lie under
    // its things.
    parts[1].Add(map.land.Describe(form, map.biome, offset)).Set("name", fmt::format("Terrain{}", position.index));
    // Music and lighting are set by the first map alone. Later maps still carry their own ambient
    // and sun colours in their GameScene.
    if (position.index > 0) return parts;
    parts[1].Add(form.Make("at", {{"path", "MUSIC"}, {"AudioSource.clip", map.biome["music"]}}));
    parts.push_back(Lit(form.Make("at", {{"path", "../Lighting"}}), map.biome));
    return parts;
}

std::vector<Element> ExpandLandscape(const Element& form) {
    Map map(form, {});
    // Merely a container: its children are returned and the node itself is dropped. No start
    // position is demanded, and no quests or waves are made.
    Element node;
    node.Add(Lit(form.Make("node", {{"use", "Lighting"}}), map.biome));
    node.Add(map.land.Describe(form, map.biome, Vec3(0))).Set("name", "Terrain");
    map.AddContentsTo(node);
    return std::move(node.children);
}

}  // namespace

FORM("map", ExpandMap);
FORM("landscape", ExpandLandscape);

}  // namespace merinth
