#pragma once

#include <array>

#include "level/map/legend.h"

namespace merinth {

/// A map's picture, read with its legend. Cells count from the bottom left. Points are x and z in the map's own space,
/// where the picture is centred on x = 0 and its bottom edge lies on z = 0.
class MapGrid {
public:
    using Index = glm::ivec2;

    struct Cell {
        char letter = 0;
        /// Null beyond the picture.
        const Element* key = nullptr;
        Ground ground = Ground::Wild;
        /// A layer of the terrain.
        int paint = 0;
        float height = 0;
    };

    static constexpr float kCellSize = 2;
    static constexpr std::array<Index, 4> kSides{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

    MapGrid(const Element& map, const Legend& legend);

    /// Beyond the picture, water and cliffs run on and all else is wild.
    Cell At(Index index) const;
    Vec2 CenterOf(Index index) const { return Corner() + (Vec2(index) + 0.5f) * kCellSize; }
    Index IndexAt(Vec2 point) const { return Index(glm::floor((point - Corner()) / kCellSize)); }
    Vec2 Corner() const { return {-size.x * kCellSize / 2, 0}; }
    Vec2 Extent() const { return Vec2(size) * kCellSize; }
    Index Size() const { return size; }
    /// The picture's cells, from the bottom row up.
    std::vector<Index> Indices() const;
    /// The least and the greatest corner of the ground that can be walked on.
    std::pair<Vec2, Vec2> WalkableBounds() const;

private:
    bool Holds(Index index) const { return index == glm::clamp(index, Index(0), size - 1); }
    void BlendWithNeighbours(Index index);

    Index size{0};
    std::vector<Cell> cells;
};

}  // namespace merinth
