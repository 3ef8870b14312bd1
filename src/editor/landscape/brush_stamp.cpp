#include "editor/landscape/brush_stamp.h"

namespace merinth {
namespace {

using Cell = BrushStamp::Cell;

constexpr int kUnscaledArea = 10;
/// At a strength of 1, the frames in which the stamp's middle would cross the whole height range.
constexpr float kFramesPerRange = 15000;
/// At this strength, flattening and smoothing reach their goal at once.
constexpr float kFullStrength = 9;

/// Visits a square's cells that lie on the grid, row after row, apart from a `margin` all round.
void ForCells(Cell corner, int side, int resolution, int margin, auto visit) {
    const Cell first = glm::max(corner, 0) + margin, end = glm::min(corner + side, resolution) - margin;
    for (int row = first.y; row < end.y; ++row)
        for (int column = first.x; column < end.x; ++column) visit(Cell(column, row));
}

/// `reshape` gives a cell's new height from its old one and the stamp's weight there.
void Reshape(const BrushStamp& stamp, TerrainData& terrain, Cell center, int margin, auto reshape) {
    const Cell corner = center - stamp.side / 2;
    ForCells(corner, stamp.side, terrain.resolution, margin, [&](Cell cell) {
        float& height = terrain.Height(cell.x, cell.y);
        height = Clamp01(reshape(cell, height, stamp.weights[(cell.y - corner.y) * stamp.side + cell.x - corner.x]));
    });
}

}  // namespace

BrushStamp BrushStamp::Round(int side) {
    constexpr float kSolidShare = 0.25f;
    BrushStamp stamp{side, {}};
    for (int i = 0; i < side * side; ++i) {
        const float fromMiddle = Length((Vec2(i % side, i / side) + 0.5f) * (2.f / side) - 1.f);
        stamp.weights.push_back(1 - glm::smoothstep(kSolidShare, 1.f, fromMiddle));
    }
    return stamp;
}

BrushStamp BrushStamp::ScaledTo(float area) const {
    BrushStamp scaled{CutToInt(area) * side / kUnscaledArea, {}};
    for (int row = 0; row < scaled.side; ++row)
        for (int column = 0; column < scaled.side; ++column)
            scaled.weights.push_back(weights[row * side / scaled.side * side + column * side / scaled.side]);
    return scaled;
}

Cell BrushStamp::CenterAt(const TerrainData& terrain, Vec3 point) const {
    const auto along = [&](float place, float size) {
        const int cell = CutToInt(terrain.resolution * Clamp01(Ratio(place, size)));
        return std::max(side / 2, std::min(cell, terrain.resolution - side / 2));
    };
    return {along(point.x, terrain.size.x), along(point.z, terrain.size.z)};
}

void BrushStamp::Raise(TerrainData& terrain, Cell center, float strength) const {
    Reshape(*this, terrain, center, 0,
            [&](Cell, float height, float weight) { return height + weight * strength / kFramesPerRange; });
}

void BrushStamp::Flatten(TerrainData& terrain, Cell center, float strength, float target) const {
    Reshape(*this, terrain, center, 0,
            [&](Cell, float height, float weight) { return Lerp(height, target, weight * strength / kFullStrength); });
}

void BrushStamp::Smooth(TerrainData& terrain, Cell center, float strength) const {
    constexpr int kAround = 3;
    Reshape(*this, terrain, center, 1, [&](Cell cell, float height, float weight) {
        float sum = 0;
        ForCells(cell - 1, kAround, terrain.resolution, 0, [&](Cell near) { sum += terrain.Height(near.x, near.y); });
        return Lerp(height, sum / (kAround * kAround), weight * strength / kFullStrength);
    });
}

void PaintSquare(TerrainData& terrain, Cell center, int reach, Vec3 layers) {
    ForCells(center - reach, 2 * reach, terrain.paintResolution, 0,
             [&](Cell cell) { terrain.Weights(cell.x, cell.y) = layers; });
}

}  // namespace merinth
