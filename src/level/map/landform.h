#pragma once

#include "engine/render/ground/terrain_data.h"
#include "level/map/map_grid.h"

namespace merinth {

/// The land that a map's cells stand for: rounded, uneven, and reaching as far around them as a camera can see.
class Landform {
public:
    static constexpr float kWaterLevel = -0.35f;

    Landform(const MapGrid& grid, const Element& biome);

    /// The corner of the land with the least x and z, and its size from there.
    Vec2 Corner() const { return corner; }
    Vec2 Extent() const { return {terrain.size.x, terrain.size.z}; }
    Vec3 OnGround(Vec2 point) const;
    /// How much of each paint lies there.
    Vec3 PaintAt(Vec2 point) const;
    /// The cell whose ground shows at this point.
    MapGrid::Cell CellAt(Vec2 point) const { return grid.At(grid.IndexAt(Warped(point))); }
    /// To the border of the walkable ground: positive outside it, negative on it.
    float DistanceOut(Vec2 point) const;

    /// The node with the terrain and its water, in the map's space moved by `offset`.
    Element Describe(const Element& map, const Element& biome, Vec3 offset) const;

private:
    /// How much of each kind of cell there is around a point.
    struct Blend {
        float wild = 0, cliff = 0, water = 0, ford = 0, bridge = 0, height = 0;
        Vec3 paint{0};
    };

    Blend BlendAt(Vec2 point) const;
    Vec2 Warped(Vec2 point) const;
    void MeasureDistances();
    void Shape(int column, int row);

    const MapGrid& grid;
    Vec2 corner;
    float bankHeight, cliffHeight, patchiness;
    TerrainData terrain;
    /// For each cell of the whole land, from `firstCell`.
    std::vector<float> distances;
    MapGrid::Index firstCell, cellCount;
};

}  // namespace merinth
