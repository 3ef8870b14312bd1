#include "engine/render/mesh.h"

namespace merinth {

void Mesh::Add(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors, bool emissive) {
    constexpr float kLeastArea = 1e-9f;
    const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float area = Length(across);
    if (!(area > kLeastArea)) return;
    triangles.push_back(
        {corners, across / area, {Rgba8::From(colors[0]), Rgba8::From(colors[1]), Rgba8::From(colors[2])}, emissive});
    for (const Vec3& corner : corners) bounds.Add(corner);
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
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
