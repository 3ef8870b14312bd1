/*
 * Freezes what a renderer looks like into a comparable value and turns it into world-space
 * vertices. The constructor folds material, tint and flash into one multiply and add. Both append
 * methods go through ForEachFacing, which drops triangles turned from the eye and keeps the corner
 * order right under mirroring.
 */
#include "engine/render/passes/posed_mesh.h"

namespace merinth {
namespace {

constexpr float kByteUnit = 127;
constexpr float kFlattest = 1e-12f;

/// Calls `visit(triangle, order)` for each triangle that faces the eye; `order` lists its corners clockwise.
void ForEachFacing(const Mesh& mesh, const Mat4& matrix, Vec4 eye, auto visit) {
    const float volume = glm::determinant(glm::mat3(matrix));
    // Flattened meshes are skipped, since their matrix has no usable inverse. Written as a
    // negation, the test also rejects NaN.
    if (!(std::abs(volume) > kFlattest)) return;
    // A negative determinant means the matrix mirrors, which would turn clockwise corners
    // anticlockwise and get the front faces culled.
    const std::array order = volume < 0 ? std::array{2, 1, 0} : std::array{0, 1, 2};
    // The eye moves into the mesh's space, so normals need no transforming here. With w 1 it is a
    // point, with w 0 a direction. An all-zero eye makes each dot product 0, which passes the
    // test.
    const Vec3 localEye = glm::inverse(glm::mat3(matrix)) * (Vec3(eye) - Vec3(matrix[3]) * eye.w);
    for (const Mesh::Triangle& triangle : mesh.Triangles())
        if (glm::dot(triangle.normal, localEye - triangle.corners[0] * eye.w) >= 0) visit(triangle, order);
}

}  // namespace

PosedMesh::PosedMesh(const MeshRenderer& renderer)
    : mesh(renderer.mesh), matrix(renderer.GetNode().WorldMatrix()), layer(renderer.GetNode().layer) {
    const Material& material = Material::Named(renderer.material);
    const Color color = material.color * renderer.tint, flash = renderer.CurrentFlash();
    // Cover is mixed in first, then the flash. With white colours, a cover of 0.25 and a flash of
    // 0.5, multiply is 0.375 and add 0.625, so white stays white.
    multiply = Vec4(color.Rgb() * (1 - material.cover) * (1 - flash.a), color.a);
    add = Lerp(color.Rgb() * material.cover, flash.Rgb(), flash.a);
    unlit = material.unlit ? 1 : flash.a;
    // IsSolid reads multiply, so this must come after it is set.
    castsShadow = renderer.castsShadow && IsSolid();
}

void PosedMesh::AppendLit(std::vector<LitVertex>& vertices, Vec4 eye) const {
    const glm::mat4x3 place(matrix);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. It is
    // not used for a flat matrix, as no triangle is visited then.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool isPlain = multiply == Vec4(1) && add == Vec3(0);
    const auto paint = [&](Rgba8 color) {
        if (isPlain) return Rgba8{color.r, color.g, color.b, 255};
        // The alpha comes from multiply alone; that of the mesh's own colour is ignored, as in the
        // plain case above.
        const Vec3 painted = color.ToColor().Rgb() * Vec3(multiply) + add;
        return Rgba8::From({painted.r, painted.g, painted.b, multiply.a});
    };
    ForEachFacing(*mesh, matrix, eye, [&](const Mesh::Triangle& triangle, const std::array<int, 3>& order) {
        // The cast to bytes needs unit length first: 1 becomes 127, the largest signed byte.
        const glm::i8vec4 normal(glm::normalize(turn * triangle.normal) * kByteUnit,
                                 (triangle.emissive ? 1 : unlit) * kByteUnit);
        for (int i : order)
            vertices.push_back({place * Vec4(triangle.corners[i], 1), paint(triangle.colors[i]), normal});
    });
}

void PosedMesh::AppendCaster(std::vector<Vec3>& vertices, Vec4 eye, bool coarse) const {
    const glm::mat4x3 place(matrix);
    ForEachFacing(coarse ? mesh->Coarse() : *mesh, matrix, eye,
                  [&](const Mesh::Triangle& triangle, const std::array<int, 3>& order) {
                      for (int i : order) vertices.push_back(place * Vec4(triangle.corners[i], 1));
                  });
}

}  // namespace merinth
