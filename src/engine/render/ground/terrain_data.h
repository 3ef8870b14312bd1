#pragma once

#include <array>
#include <vector>

#include "engine/render/shared.h"

namespace merinth {

/// The shape and paint of a piece of ground. Both grids are square, stored row by row; rows run along z, and the
/// first and last samples lie on the edges. Content writes one as a <terrain> (docs/picture.md).
struct TerrainData {
    static constexpr int kLayerCount = 3;

    /// Level at this share of the height range, and painted with the first layer.
    explicit TerrainData(int resolution = 2, float height = 0);
    /// Empty when there is no such <terrain>.
    static Shared<TerrainData> FromContent(std::string_view name);

    float& Height(int column, int row) { return heights[row * resolution + column]; }
    float Height(int column, int row) const { return heights[row * resolution + column]; }
    Vec3& Weights(int column, int row) { return weights[row * paintResolution + column]; }
    /// u and v run from 0 to 1 along x and z, and are held to that. The height is in world units above the node.
    float InterpolatedHeight(float u, float v) const;
    Vec3 InterpolatedWeights(float u, float v) const;

    /// Width, height range and length.
    Vec3 size{30, 100, 30};
    int resolution;
    /// Shares of the height range, from 0 to 1.
    std::vector<float> heights;
    int paintResolution;
    /// How much of each paint layer lies at each sample.
    std::vector<Vec3> weights;
    std::array<Color, kLayerCount> layers{Color::FromRgb(0x7cb84a), Color::FromRgb(0xb08a52), Color::FromRgb(0x7d8590)};
    /// Steep slopes show this whatever their paint.
    Color cliff = Color::FromRgb(0x7d8590);
};

}  // namespace merinth
