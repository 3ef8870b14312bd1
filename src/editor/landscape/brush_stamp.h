#pragma once

#include "engine/render/ground/terrain_data.h"

namespace merinth {

/// A square of weights from 0 to 1, one for each terrain cell under the brush. Each stroke function is one frame's
/// work around a centre cell; cells beyond the terrain are left out.
struct BrushStamp {
    using Cell = glm::ivec2;

    /// Full in the middle, fading to nothing at the rim.
    static BrushStamp Round(int side);
    /// At an area of 10 it keeps its size.
    BrushStamp ScaledTo(float area) const;
    /// The cell at this point from the terrain's corner, moved so that the stamp lies inside.
    Cell CenterAt(const TerrainData& terrain, Vec3 point) const;

    /// A negative strength lowers.
    void Raise(TerrainData& terrain, Cell center, float strength) const;
    void Flatten(TerrainData& terrain, Cell center, float strength, float target) const;
    void Smooth(TerrainData& terrain, Cell center, float strength) const;

    int side = 0;
    std::vector<float> weights;
};

/// Gives these layer weights to a square that reaches `reach` cells from the centre.
void PaintSquare(TerrainData& terrain, BrushStamp::Cell center, int reach, Vec3 layers);

}  // namespace merinth
