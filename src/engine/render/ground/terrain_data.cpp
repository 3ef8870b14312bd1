/*
 * Reads terrain definitions into grids of height and paint, and samples those grids smoothly. A
 * definition first gives a level, singly painted ground; its strokes are then applied one after
 * another, each working on what the earlier ones left.
 */
#include "engine/render/ground/terrain_data.h"

#include "engine/render/ground/noise.h"
#include "engine/render/outline.h"

namespace merinth {
namespace {

constexpr int kUsualResolution = 65;
constexpr int kFinestResolution = 1025;
/// A stroke's edge wanders by this much, over this distance.
constexpr float kWobble = 1.2f, kWobbleLength = 1.9f;

// Blends the four samples around a point, and needs a resolution of at least 2.
template <class T>
T Interpolate(const std::vector<T>& grid, int resolution, float u, float v) {
    const Vec2 at = Vec2(Clamp01(u), Clamp01(v)) * static_cast<float>(resolution - 1);
    // The last cell also serves the far edge. At resolution 65, u = 1 gives 64, held to cell 63
    // with a share of 1, so near[1] and the far row stay inside the grid.
    const glm::ivec2 cell = glm::min(glm::ivec2(at), resolution - 2);
    const Vec2 within = at - Vec2(cell);
    const T* near = &grid[cell.y * resolution + cell.x];
    const T* far = near + resolution;
    return glm::mix(glm::mix(near[0], near[1], within.x), glm::mix(far[0], far[1], within.x), within.y);
}

float DistanceToLine(Vec2 point, const std::vector<Vec2>& line) {
    // Starting from the first point lets a line of one point make a round spot.
    float nearest = Length(point - line[0]);
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = line[i] - line[i - 1];
        const float share = Ratio(glm::dot(point - line[i - 1], along), glm::dot(along, along));
        nearest = std::min(nearest, Length(point - Lerp(line[i - 1], line[i], share)));
    }
    return nearest;
}

void ApplyStroke(TerrainData& data, const Element& stroke) {
    if (stroke.kind != "stroke") throw ContentError(stroke, "a terrain holds only <stroke>");
    stroke.AllowOnly({"along", "radius", "soft", "raise", "paint"});
    const std::vector<Vec2> line = ReadPoints<Vec2>(stroke, "along", 1);
    const float radius = stroke.Get<float>("radius"), soft = stroke.Get("soft", 1.f);
    // Heights are stored as shares of the range: raising by 5 in a range of 100 adds 0.05. A
    // negative raise digs.
    const float raise = Ratio(stroke.Get("raise", 0.f), data.size.y);
    const int layer = stroke.Get("paint", -1);
    if (layer >= TerrainData::kLayerCount) throw ContentError(stroke, "there is no paint layer {}", layer);

    // There is one gap fewer than samples, since both edges carry one: 30 units at resolution 65
    // lie 30 / 64 apart.
    const Vec2 spacing = Vec2(data.size.x, data.size.z) / (data.resolution - 1.f);
    for (int i = 0; i < data.resolution * data.resolution; ++i) {
        const Vec2 point = Vec2(i % data.resolution, i / data.resolution) * spacing;
        // The noise shifts the edge by at most half of kWobble, and by less for a thin stroke: a
        // radius of 0.4 wanders by 0.2 at most.
        const float away =
            DistanceToLine(point, line) + (Noise(point / kWobbleLength) - 0.5f) * std::min(radius, kWobble);
        // Full within the radius and nothing beyond the soft rim: with radius 3 and soft 1, a
        // distance of 3.5 gives 0.5. The least width keeps smoothstep's two edges apart, without
        // which it is undefined.
        const float strength = 1 - glm::smoothstep(radius, radius + std::max(soft, 0.01f), away);
        // Held at each stroke, so height cut off at the top is not there for a later stroke to
        // lower.
        data.heights[i] = Clamp01(data.heights[i] + raise * strength);
        // The column is a weight of 1 for this layer alone. Half strength of layer 1 over {1, 0,
        // 0} gives {0.5, 0.5, 0}, so the sum stays 1.
        if (layer >= 0) data.weights[i] = Lerp(data.weights[i], glm::mat3(1)[layer], strength);
    }
}

TerrainData Read(const Element& definition) {
    definition.AllowOnly({"name", "size", "resolution", "height", "grass", "path", "stone", "cliff"});
    const int resolution = definition.Get("resolution", kUsualResolution);
    if (resolution < 2 || resolution > kFinestResolution)
        throw ContentError(definition, "the resolution must be from 2 to {}", kFinestResolution);
    TerrainData data(resolution, definition.Get("height", 0.f));
    data.size = definition.Get("size", data.size);
    data.layers = {definition.Get("grass", data.layers[0]), definition.Get("path", data.layers[1]),
                   definition.Get("stone", data.layers[2])};
    data.cliff = definition.Get("cliff", data.cliff);
    for (const Element& stroke : ExpandParameters(definition).children) ApplyStroke(data, stroke);
    return data;
}

}  // namespace

// The result is dropped; reading serves only to raise the errors of a bad definition.
DEFINITION("terrain", [](const Element& definition) { Read(definition); });

// The weights take their count from `heights`, which must stay declared before them.
TerrainData::TerrainData(int resolution, float height)
    : resolution(resolution),
      heights(resolution * resolution, height),
      paintResolution(resolution),
      weights(heights.size(), Vec3(1, 0, 0)) {}

Shared<TerrainData> TerrainData::FromContent(std::string_view name) {
    const Element* definition = Content::Find("terrain", name);
    return definition ? Shared(Read(*definition)) : Shared<TerrainData>();
}

float TerrainData::InterpolatedHeight(float u, float v) const {
    return Interpolate(heights, resolution, u, v) * size.y;
}

Vec3 TerrainData::InterpolatedWeights(float u, float v) const {
    return Interpolate(weights, paintResolution, u, v);
}

}  // namespace merinth
