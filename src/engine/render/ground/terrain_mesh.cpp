/*
 * Turns terrain data into flat-looking, coloured facets, cut into patches that can be built one at
 * a time. Each corner's place and colour follow from its grid point and the data alone, so
 * neighbouring patches agree on their shared border and leave no cracks. Patch works out the
 * corners first, then splits each cell into two facets and colours them by slope.
 */
#include "engine/render/ground/terrain_mesh.h"

#include "engine/render/ground/noise.h"

namespace merinth {
namespace {

constexpr float kSmallestFacet = 0.45f;
constexpr int kPatchCells = 10;
/// How far corners stray from the grid, as a share of a cell.
constexpr float kStray = 0.26f;
/// Between these upward parts of the normal, paint gives way to cliff.
constexpr float kCliffBegins = 0.8f, kCliffOnly = 0.68f;
/// How far a facet is one colour, and not a blend of its corners'.
constexpr float kFlatness = 0.7f;
constexpr float kFacetVariation = 0.035f, kCliffVariation = 0.13f;
constexpr Vec3 kLushShade{0.87f, 0.93f, 0.95f}, kDryShade{1.09f, 1.05f, 0.97f};

}  // namespace

TerrainMesh::TerrainMesh(const TerrainData& data, bool detailed) : data(data), detailed(detailed) {
    const auto along = [&](float length) {
        // Cells are no finer than the samples: 30 units allow 66 facets, but a resolution of 65
        // holds them to 64.
        return std::clamp(CutToInt(length / kSmallestFacet), 1, data.resolution - 1);
    };
    cells = {along(data.size.x), along(data.size.z)};
    // Rounds up, so 64 cells make 7 patches, the last with 4 cells.
    patches = (cells + kPatchCells - 1) / kPatchCells;
}

// Patches are numbered along x first. The second value is one past the last cell, which is also
// the last corner.
std::pair<glm::ivec2, glm::ivec2> TerrainMesh::CellsOf(int patch) const {
    const glm::ivec2 first = glm::ivec2(patch % patches.x, patch / patches.x) * kPatchCells;
    return {first, glm::min(first + kPatchCells, cells)};
}

Vec3 TerrainMesh::PositionAt(glm::ivec2 point) const {
    Vec2 at(point);
    const float height = data.InterpolatedHeight(at.x / cells.x, at.y / cells.y);
    // Points on the rim do not stray across it, so the outline stays straight. Elsewhere each
    // strays by at most 0.26 of a cell, too little for two neighbours to change places. Each axis
    // draws its own chance.
    for (int axis : {0, 1})
        if (point[axis] > 0 && point[axis] < cells[axis]) at[axis] += (Chance(point, axis + 1) * 2 - 1) * kStray;
    at /= Vec2(cells);
    // Halfway to the true height there: the brink of a cliff stays crisp, and feet still meet a slope.
    return {at.x * data.size.x, (height + data.InterpolatedHeight(at.x, at.y)) / 2, at.y * data.size.z};
}

TerrainMesh::Corner TerrainMesh::CornerAt(glm::ivec2 point) const {
    const Vec3 position = PositionAt(point);
    Vec3 weights = data.InterpolatedWeights(Ratio(position.x, data.size.x), Ratio(position.z, data.size.z));
    // Cubing sharpens the borders between paints: 0.6 against 0.4 becomes about 0.77 against 0.23
    // once divided by the total.
    weights = weights * weights * weights;
    const float total = weights.x + weights.y + weights.z;
    // Unpainted ground takes the first layer, and the divisor below becomes 1. Written this way,
    // the test also catches a total that is not a number.
    if (!(total > 0)) weights = {1, 0, 0};
    Vec3 color{0};
    for (int layer = 0; layer < TerrainData::kLayerCount; ++layer)
        color += data.layers[layer].Rgb() * weights[layer] / (total > 0 ? total : 1);
    if (!detailed) return {position, color};

    const Vec2 flat{position.x, position.z};
    // Broad and fine patches are mixed by shares that add up to 1, so dryness stays within 0 to 1.
    const float dryness = Noise(flat / 4.3f) * 0.62f + Noise(flat / 1.5f + 40.f) * 0.38f;
    return {position, color * Lerp(kLushShade, kDryShade, glm::smoothstep(0.25f, 0.75f, dryness))};
}

void TerrainMesh::AddFacet(Mesh& mesh, const std::array<Corner, 3>& corners, float chance) const {
    const Corner &a = corners[0], &b = corners[1], &c = corners[2];
    // Corners must come in the order that makes this normal point up, or level ground would count
    // as cliff.
    const float upward = Normalized(glm::cross(b.position - a.position, c.position - a.position)).y;
    // 1 is all cliff. An upward part of 0.74, midway between the limits, gives 0.5.
    const float cliff = 1 - glm::smoothstep(kCliffOnly, kCliffBegins, upward);
    // Chance becomes -1 to 1, so paint varies by up to 3.5 percent either way and bare cliff by
    // 13.
    const float shade = 1 + (detailed ? (chance * 2 - 1) * Lerp(kFacetVariation, kCliffVariation, cliff) : 0);
    const auto colorOf = [&](const Corner& corner) {
        const Vec3 paint = Lerp(corner.color, (a.color + b.color + c.color) / 3.f, kFlatness);
        const Vec3 color = Lerp(paint, data.cliff.Rgb(), cliff) * shade;
        return Color{color.r, color.g, color.b};
    };
    mesh.Add({a.position, b.position, c.position}, {colorOf(a), colorOf(b), colorOf(c)});
}

// Uses the same strayed corners as Patch, so the box fits the mesh without building it.
Bounds TerrainMesh::PatchBounds(int patch) const {
    const auto [first, last] = CellsOf(patch);
    Bounds bounds;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) bounds.Add(PositionAt({x, y}));
    return bounds;
}

Mesh TerrainMesh::Patch(int patch) const {
    const auto [first, last] = CellsOf(patch);
    // Corners in a row, one more than its cells.
    const int width = last.x - first.x + 1;
    std::vector<Corner> corners;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) corners.push_back(CornerAt({x, y}));

    Mesh mesh;
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            const Corner* near = &corners[(y - first.y) * width + x - first.x];
            // Goes around the cell, so that opposite corners are two apart.
            std::array quad{near[0], near[width], near[width + 1], near[1]};
            // Split along the diagonal that is more level and shorter, so that facets follow the contours.
            const auto cost = [&](int from) {
                // Height counts three times, so a level diagonal can win over a shorter one.
                return Length((quad[from].position - quad[from + 2].position) * Vec3(1, 3, 1));
            };
            // Turning by one moves the split to the other diagonal and keeps the winding, so both
            // facets still face up.
            if (cost(1) < cost(0)) std::rotate(quad.begin(), quad.begin() + 1, quad.end());
            // The purposes 3 and 4 give the two facets separate shades, unrelated to how the
            // corners strayed.
            AddFacet(mesh, {quad[0], quad[1], quad[2]}, Chance({x, y}, 3));
            AddFacet(mesh, {quad[0], quad[2], quad[3]}, Chance({x, y}, 4));
        }
    }
    return mesh;
}

}  // namespace merinth
