#include "level/map/landform.h"

#include "engine/render/ground/noise.h"

namespace merinth {
namespace {

using Index = MapGrid::Index;

/// What a wide screen shows beside, below and above a hero at the picture's edge.
constexpr float kSideMargin = 24, kNearMargin = 14, kFarMargin = 20;
constexpr float kSampleSpacing = 0.62f;
/// The terrain's node lies this far below the floor, and its heights reach this far above the node.
constexpr float kBaseDepth = 10, kHeightRange = 100;
constexpr float kWaterDepth = 1.35f, kFordDepth = 0.72f;
/// Outlines wander this far near the walls, and this far out in the wild.
constexpr float kNearWander = 0.5f, kFarWander = 3.5f;
constexpr float kHillHeight = 2.2f;
/// The share of its height that land keeps just in front of walkable ground.
constexpr float kNearSideHeight = 0.5f;

float Step(float from, float to, float value) {
    return glm::smoothstep(from, to, value);
}

/// From -1 to 1 on both axes, changing over about `length`.
Vec2 Wander(Vec2 point, float length) {
    return Vec2(Noise(point / length + 17.f), Noise(point / length - 31.f)) * 2.f - 1.f;
}

/// Calls `visit` with each of the four cells around a point and its share in it.
template <class Visit>
void ForCellsAround(const MapGrid& grid, Vec2 point, Visit visit) {
    const Index first = grid.IndexAt(point - MapGrid::kCellSize / 2);
    const Vec2 within = (point - grid.CenterOf(first)) / MapGrid::kCellSize;
    for (const Index& step : {Index(0, 0), Index(1, 0), Index(0, 1), Index(1, 1)})
        visit(first + step, (step.x ? within.x : 1 - within.x) * (step.y ? within.y : 1 - within.y));
}

}  // namespace

Landform::Landform(const MapGrid& grid, const Element& biome)
    : grid(grid),
      corner(grid.Corner() - Vec2(kSideMargin, kNearMargin)),
      bankHeight(biome.Get<float>("bank")),
      cliffHeight(biome.Get<float>("cliffHeight")),
      patchiness(biome.Get<float>("patches")) {
    const Vec2 extent = grid.Extent() + Vec2(2 * kSideMargin, kNearMargin + kFarMargin);
    terrain = TerrainData(CeilToInt(std::max(extent.x, extent.y) / kSampleSpacing));
    terrain.size = {extent.x, kHeightRange, extent.y};
    terrain.layers = {biome.Get<Color>("grass"), biome.Get<Color>("path"), biome.Get<Color>("stone")};
    terrain.cliff = biome.Get<Color>("cliff");
    MeasureDistances();
    for (int row = 0; row < terrain.resolution; ++row)
        for (int column = 0; column < terrain.resolution; ++column) Shape(column, row);
}

void Landform::MeasureDistances() {
    std::vector<Index> shore[2];
    for (int y = -1; y <= grid.Size().y; ++y) {
        for (int x = -1; x <= grid.Size().x; ++x) {
            const bool walkable = IsWalkable(grid.At({x, y}).ground);
            const auto differs = [&](Index side) { return IsWalkable(grid.At(Index(x, y) + side).ground) != walkable; };
            if (std::ranges::any_of(MapGrid::kSides, differs)) shore[walkable].emplace_back(x, y);
        }
    }
    firstCell = grid.IndexAt(corner);
    cellCount = Index(Extent() / MapGrid::kCellSize);
    for (int i = 0; i < cellCount.x * cellCount.y; ++i) {
        const Index index = firstCell + Index(i % cellCount.x, i / cellCount.x);
        const bool walkable = IsWalkable(grid.At(index).ground);
        float nearest = cellCount.x;
        for (const Index& other : shore[!walkable]) nearest = std::min(nearest, Length(Vec2(other - index)));
        distances.push_back((nearest - 0.5f) * MapGrid::kCellSize * (walkable ? -1 : 1));
    }
}

float Landform::DistanceOut(Vec2 point) const {
    float distance = 0;
    ForCellsAround(grid, point, [&](Index index, float share) {
        const Index at = glm::clamp(index - firstCell, Index(0), cellCount - 1);
        distance += distances[at.y * cellCount.x + at.x] * share;
    });
    return distance;
}

Landform::Blend Landform::BlendAt(Vec2 point) const {
    Blend blend;
    ForCellsAround(grid, point, [&](Index index, float share) {
        const MapGrid::Cell cell = grid.At(index);
        if (IsSolid(cell.ground)) blend.wild += share;
        if (cell.ground == Ground::Cliff) blend.cliff += share;
        if (cell.ground == Ground::Water || cell.ground == Ground::Bridge) blend.water += share;
        if (cell.ground == Ground::Bridge) blend.bridge += share;
        if (cell.ground == Ground::Ford) blend.ford += share;
        blend.height += cell.height * share;
        blend.paint[cell.paint] += share;
    });
    return blend;
}

Vec2 Landform::Warped(Vec2 point) const {
    // A bridge's ends must meet the banks.
    const float freedom = 1 - Step(0, 0.25f, BlendAt(point).bridge);
    const float wildness = Step(2, 10, DistanceOut(point));
    return point + Wander(point, 1.9f) * kNearWander * freedom + Wander(point, 7) * kFarWander * wildness;
}

void Landform::Shape(int column, int row) {
    const Vec2 point = corner + Extent() * Vec2(column, row) / (terrain.resolution - 1.f);
    const Blend blend = BlendAt(Warped(point));
    const float out = DistanceOut(point);
    // Towards the camera the land stays low, so that it hides nothing.
    const float openness = Lerp(kNearSideHeight, 1, Step(-0.5f, 2, DistanceOut(point + Vec2(0, 3))));
    const float hills = Noise(point / 8.f) * kHillHeight * Step(1.5f, 12, out);
    const float bank = (bankHeight * (0.55f + 0.9f * Noise(point / 4.f + 9.f)) + hills) * Step(0.5f, 0.92f, blend.wild);
    const float crag = cliffHeight * (0.8f + 0.4f * Noise(point / 3.f)) * Step(0.5f, 0.85f, blend.cliff);
    const float wet = blend.water + blend.ford;
    // A ford shelves over a whole cell: a bank as steep as deep water's could not be walked down.
    const float sunk = Lerp(Step(0.4f, 0.8f, wet), wet, blend.ford > 0 ? blend.ford / wet : 0);
    const float depth = Lerp(kFordDepth, kWaterDepth, Step(0.5f, 1, blend.water)) * sunk;
    terrain.Height(column, row) = (kBaseDepth + blend.height + (bank + crag) * openness - depth) / kHeightRange;

    Vec3 paint = BlendAt(Warped(point) + Wander(point, 0.9f) * 0.35f).paint;
    paint *= paint;
    paint /= paint.x + paint.y + paint.z;
    const float worn =
        Step(0.86f - patchiness, 1.06f - patchiness, Noise(point / 3.1f + 70.f) * 0.7f + Noise(point) * 0.3f);
    paint = Lerp(paint, paint.z > 0.5f ? Vec3(0.6f, 0.4f, 0) : Vec3(0, 1, 0), worn * 0.55f);
    terrain.Weights(column, row) = Lerp(paint, Vec3(0, 1, 0), Step(0.1f, 0.5f, wet));
}

Vec3 Landform::OnGround(Vec2 point) const {
    const Vec2 share = (point - corner) / Extent();
    return {point.x, terrain.InterpolatedHeight(share.x, share.y) - kBaseDepth, point.y};
}

Vec3 Landform::PaintAt(Vec2 point) const {
    const Vec2 share = (point - corner) / Extent();
    return terrain.InterpolatedWeights(share.x, share.y);
}

Element Landform::Describe(const Element& map, const Element& biome, Vec3 offset) const {
    // Few names, used in turn: a loaded terrain keeps its data, and the offers must not pile up.
    constexpr int kMostMapsInScene = 16;
    static int described = 0;
    const std::string dataName = fmt::format("map{}", described++ % kMostMapsInScene);
    Shared<TerrainData>::Offer(dataName, [data = terrain] { return data; });

    Element node = map.Make("node", {{"pos", ToText(offset + Vec3(corner.x, -kBaseDepth, corner.y))},
                                     {"tag", "Floor"},
                                     {"layer", "3"},
                                     {"Terrain.data", dataName}});
    node.Add(map.Make("TerrainCollider"));
    if (std::ranges::min(terrain.heights) * kHeightRange - kBaseDepth > kWaterLevel) return node;
    const Vec3 middle(Extent().x / 2, kBaseDepth + kWaterLevel, Extent().y / 2);
    Element& water = node.Add(map.Make("node", {{"name", "Water"}, {"pos", ToText(middle)}}));
    water.Set("Water.size", ToText(Extent()));
    for (const std::string field : {"shallow", "deep", "foam"})
        if (biome.Has(field)) water.Set("Water." + field, biome[field]);
    water.Set("Water.waves", biome["ripple"]);
    return node;
}

}  // namespace merinth
