/*
 * Walks the grid once during construction and turns the keys of its cells into nodes, gathered by
 * holder until Holder hands them out. One cell can yield a thing, link pieces and rails; these go
 * through Put, which settles position and rotation, while nodes written out in the map skip it.
 * The random generator is shared by NodeOf and Furnish, so the order of cells and draws decides
 * what a seed produces.
 */
#include "level/map/furnishing.h"

#include "engine/core/text.h"

namespace merinth {
namespace {

/// The attributes of a key that are not handed on to its node.
constexpr std::array<std::string_view, 13> kSettings{"of",   "like", "ground", "paint", "height", "bare", "in",
                                                     "turn", "span", "link",   "rail",  "shift",  "loose"};
// Ends the search with null when templates use each other in a circle, which would otherwise loop
// forever.
constexpr int kLongestTemplateChain = 32;
constexpr float kLooseShift = 0.3f, kLooseScale = 0.12f;

/// The first of a template and those it is built on that passes the test; null when none does.
template <class Test>
const Element* FindInChain(const std::string& name, Test passes) {
    const Element* definition = Content::Find("template", name);
    for (int depth = 0; definition && depth < kLongestTemplateChain; ++depth) {
        if (passes(*definition)) return definition;
        definition = Content::Find("template", (*definition)["use"]);
    }
    return nullptr;
}

// The nearest template in the chain with an underscored folder decides: "_ENEMY" becomes
// "[ENEMY]".
std::string HolderOf(const Element& node) {
    const Element* filed =
        FindInChain(node["use"], [](const Element& other) { return other["folder"].starts_with('_'); });
    return filed ? fmt::format("[{}]", (*filed)["folder"].substr(1)) : "[ENVIRONMENT]";
}

// Measured from +z towards +x: {0, 1} gives 0, {1, 0} gives 90 and {0, -1} gives 180.
float YawTowards(glm::ivec2 side) {
    return Degrees(std::atan2(side.x, side.y));
}

}  // namespace

Furnishing::Furnishing(const MapGrid& grid, const Landform& land, const Element& map, std::string tier,
                       std::string earlier)
    : grid(grid), land(land), map(map), tier(std::move(tier)), placed(std::move(earlier)), rng(map["seed"]) {
    for (const Index& index : grid.Indices()) {
        const Element& key = *grid.At(index).key;
        if (key.Has("use") || key.Has("name")) Furnish(index);
        if (key.Has("link")) Link(index);
        if (key.Has("rail")) Rail(index);
    }
    for (const Element& child : map.children)
        if (child.kind == "node") AddWrittenNode(child);
}

Element& Furnishing::Holder(const std::string& name) {
    return holders.try_emplace(name, map.Make("node", {{"name", name}})).first->second;
}

Element Furnishing::NodeOf(const Element& key) {
    Element node = key;
    node.kind = "node";
    std::erase_if(node.attributes, [](const auto& attribute) { return std::ranges::count(kSettings, attribute.name); });
    if (std::vector<std::string> choices = Words(key["use"]); !choices.empty()) node.Set("use", rng.Pick(choices));
    const auto takesTier = [](const Element& definition) { return HasParameter(definition, "tier"); };
    // Has to follow the pick above, since the chosen template decides whether a tier is wanted. A
    // tier on the key itself wins.
    if (!node.Has("tier") && FindInChain(node["use"], takesTier)) node.Set("tier", tier);
    return node;
}

void Furnishing::Furnish(Index index) {
    const MapGrid::Cell cell = grid.At(index);
    const Element& key = *cell.key;
    Vec2 shift = key.Get("shift", Vec2(0));
    // A span stands once for its whole run: only the cell with none of its letter before it goes
    // on, and it moves the thing to the middle. Three cells along x give a run length of 2, hence
    // a shift of one cell.
    if (key.Get("span", false)) {
        if (RunLength(index, {-1, 0}) + RunLength(index, {0, -1}) > 0) return;
        shift += Vec2(RunLength(index, {1, 0}), RunLength(index, {0, 1})) * MapGrid::kCellSize / 2.f;
    }

    Element node = NodeOf(key);
    placed += cell.letter;
    // Counted after the letter is appended, so the first is 1. Two in earlier maps make the next
    // one 3.
    const std::string ordinal = ToText<int>(std::ranges::count(placed, cell.letter));
    for (auto& attribute : node.attributes) attribute.value = ReplaceAll(attribute.value, "$", ordinal);

    const std::string holder = key.Has("in") ? key["in"] : HolderOf(node);
    // Only a default: loose placing replaces it, "turn" overrides both, and Put drops the yaw when
    // the node has its own "rot".
    float yaw = holder == "[ENEMY]" ? 180 : 0;
    if (key.Get("loose", false)) {
        yaw = rng.Range(0.f, 360.f);
        shift += rng.InsideCircle() * kLooseShift;
        if (!node.Has("scale")) node.Set("scale", ToText(1 + rng.Range(-kLooseScale, kLooseScale)));
    }
    if (key.Has("turn")) yaw = key["turn"] == "way" ? 90 * IsCrossedSideways(index) : key.Get<float>("turn");
    Put(std::move(node), PlaceOf(index, shift), yaw, holder);
}

// A piece is a cell long, along its z. A line of them runs on into solid ground, and up to a door.
void Furnishing::Link(Index index) {
    const MapGrid::Cell cell = grid.At(index);
    const auto isLinked = [&](Index side) {
        const Element* key = grid.At(index + side).key;
        return key && key->Has("link");
    };
    const auto isDoor = [&](Index side) {
        const Element* key = grid.At(index + side).key;
        return key && key->Has("span");
    };
    for (const Index& side : MapGrid::kSides) {
        const bool runsOut = !IsWalkable(grid.At(index + side).ground) && (isLinked(-side) || isDoor(-side));
        // Both cells of a linked pair see each other, so only the one with the smaller x or y
        // makes the piece between them. Towards solid ground or water a piece needs a link or door
        // on the opposite side, so a straight line grows none sideways.
        if (!(isLinked(side) ? side.x + side.y > 0 : runsOut || isDoor(side))) continue;
        const float length = isDoor(side) ? 0.5f : 1;
        Element piece = NodeOf(cell.key->Make("key", {{"use", (*cell.key)["link"]}}));
        piece.Set("scale", ToText(Vec3(1, 1, length)));
        const Vec2 middle = grid.CenterOf(index) + Vec2(side) * length * MapGrid::kCellSize / 2.f;
        Put(std::move(piece), {middle.x, cell.height, middle.y}, YawTowards(side), "[ENVIRONMENT]");
    }
}

void Furnishing::Rail(Index index) {
    const Element& key = *grid.At(index).key;
    for (const Index& side : MapGrid::kSides)
        if (grid.At(index + side).ground == Ground::Water)
            Put(key.Make("node", {{"use", key["rail"]}}), PlaceOf(index, Vec2(side) * MapGrid::kCellSize / 2.f),
                YawTowards(side), "[ENVIRONMENT]");
}

void Furnishing::AddWrittenNode(const Element& node) {
    const std::string holder = node.Has("in") ? node["in"] : HolderOf(node);
    Holder(holder).Add(NodeOf(node));
}

void Furnishing::Put(Element node, Vec3 place, float yaw, const std::string& holder) {
    // A key's own "pos" acts as an offset: place (4, 0, 6) with pos (0, 1, 0) gives (4, 1, 6).
    node.Set("pos", ToText(place + node.Get("pos", Vec3(0))));
    if (!node.Has("rot")) node.Set("rot", ToText(Vec3(0, yaw, 0)));
    Holder(holder).Add(std::move(node));
}

int Furnishing::RunLength(Index index, Index side) const {
    int length = 0;
    while (grid.At(index + side * (length + 1)).letter == grid.At(index).letter) ++length;
    return length;
}

bool Furnishing::IsCrossedSideways(Index index) const {
    const auto isOpen = [&](Index side) {
        const MapGrid::Cell beyond = grid.At(index + side * (RunLength(index, side) + 1));
        return IsWalkable(beyond.ground) && !beyond.key->Has("link");
    };
    // Counts the open ends on each axis. A run along x with walls at its ends and floor on both z
    // sides scores 0 to 2, so it is crossed along z. On a tie the way leads at right angles to the
    // longer axis.
    const int sideways = isOpen({1, 0}) + isOpen({-1, 0}), onwards = isOpen({0, 1}) + isOpen({0, -1});
    return sideways != onwards ? sideways > onwards : RunLength(index, {0, 1}) > RunLength(index, {1, 0});
}

Vec3 Furnishing::PlaceOf(Index index, Vec2 shift) const {
    const MapGrid::Cell cell = grid.At(index);
    Vec3 place = land.OnGround(grid.CenterOf(index) + shift);
    // The land under a bridge is sunk like a water bed, so things on it take the cell's height
    // instead.
    if (cell.ground == Ground::Bridge) place.y = cell.height;
    if (cell.ground == Ground::Water) place.y = Landform::kWaterLevel;
    return place;
}

}  // namespace merinth
