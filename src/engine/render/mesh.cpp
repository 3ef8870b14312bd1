/*
 * Collects triangles and derives their normals, the box around them and a coarse copy for shadows.
 * Append and Coarse both go through Add, which drops triangles without area and keeps the bounds
 * up to date.
 */
#include "engine/render/mesh.h"

#include <map>

namespace merinth {

void Mesh::Add(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors, bool emissive) {
    constexpr float kLeastArea = 1e-9f;
    const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float area = Length(across);
    // Put as a negation so that corners that are not numbers fail it too. The division below needs
    // an area above zero.
    if (!(area > kLeastArea)) return;
    triangles.push_back(
        {corners, across / area, {Rgba8::From(colors[0]), Rgba8::From(colors[1]), Rgba8::From(colors[2])}, emissive});
    for (const Vec3& corner : corners) bounds.Add(corner);
    coarse.reset();
}

// The corners within one cell of a grid become one, which leaves the small triangles without area.
const Mesh& Mesh::Coarse() const {
    if (coarse) return *coarse;
    constexpr float kLargestCell = 0.2f, kFewestCells = 3;
    // A side of 0.3 gives cells of about 0.1003, so its far corner lies at 2.99, still in the
    // third cell.
    const Vec3 cell = glm::clamp(bounds.Size() / (kFewestCells - 0.01f), 0.001f, kLargestCell);
    std::map<std::array<int, 3>, Vec4> sums;
    const auto sumAt = [&](Vec3 corner) -> Vec4& {
        const Vec3 at = (corner - bounds.min) / cell;
        return sums[{CutToInt(at.x), CutToInt(at.y), CutToInt(at.z)}];
    };
    // Needs the finished sums: w counts the corners added to a cell, so this is their average.
    const auto merged = [&](Vec3 corner) { return Vec3(sumAt(corner)) / sumAt(corner).w; };
    for (const Triangle& triangle : triangles)
        for (Vec3 corner : triangle.corners) sumAt(corner) += Vec4(corner, 1);
    Mesh likeness;
    for (const Triangle& triangle : triangles)
        likeness.Add(merged(triangle.corners[0]), merged(triangle.corners[1]), merged(triangle.corners[2]), kBlack);
    coarse = std::make_shared<Mesh>(std::move(likeness));
    return *coarse;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    // Mirroring turns clockwise into anticlockwise, so corners and colours are then taken in
    // reverse.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (const Triangle& triangle : other.triangles) {
        std::array<Vec3, 3> corners;
        std::array<Color, 3> colors;
        for (int i = 0; i < 3; ++i) {
            const int from = mirrors ? 2 - i : i;
            corners[i] = matrix * Vec4(triangle.corners[from], 1);
            colors[i] = triangle.colors[from].ToColor();
        }
        Add(corners, colors, triangle.emissive);
    }
}

}  // namespace merinth
