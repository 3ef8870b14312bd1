#include "engine/render/ground/terrain_data.h"

#include "engine/scene/content.h"

namespace merinth {
namespace {

constexpr int kUsualResolution = 65;
constexpr int kFinestResolution = 1025;

template <class T>
T Interpolate(const std::vector<T>& grid, int resolution, float u, float v) {
    const Vec2 at = Vec2(Clamp01(u), Clamp01(v)) * static_cast<float>(resolution - 1);
    const glm::ivec2 cell = glm::min(glm::ivec2(at), resolution - 2);
    const Vec2 within = at - Vec2(cell);
    const T* near = &grid[cell.y * resolution + cell.x];
    const T* far = near + resolution;
    return glm::mix(glm::mix(near[0], near[1], within.x), glm::mix(far[0], far[1], within.x), within.y);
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
    return data;
}

}  // namespace

DEFINITION("terrain", [](const Element& definition) { Read(definition); });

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
