#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/mesh_renderer.h"

namespace merinth {

/// A corner of a triangle in the world, as the lit shader takes it.
struct LitVertex {
    Vec3 position;
    Rgba8 color;
    /// w is how far it ignores the light.
    glm::i8vec4 normal;
};

/// A buffer of LitVertex.
struct LitBuffer : VertexBuffer {
    LitBuffer() : VertexBuffer({Attribute::Float3, Attribute::Bytes, Attribute::SignedBytes}) {}
};

/// All that decides how a mesh is drawn in this frame.
struct PosedMesh {
    /// As an eye, it keeps the triangles of every side.
    static constexpr Vec4 kEverywhere{0};

    PosedMesh() = default;
    explicit PosedMesh(const MeshRenderer& renderer);

    /// Appends the triangles that face the eye (View::Eye), placed in the world and coloured.
    void AppendLit(std::vector<LitVertex>& vertices, Vec4 eye) const;
    /// The same, with positions alone, of the mesh or of its coarse likeness.
    void AppendCaster(std::vector<Vec3>& vertices, Vec4 eye, bool coarse) const;

    bool IsSolid() const { return multiply.a >= 1; }
    Bounds GetBounds() const { return mesh->GetBounds().Transformed(matrix); }
    bool operator==(const PosedMesh&) const = default;

    Shared<Mesh> mesh;
    Mat4 matrix{1};
    /// Each colour becomes colour * multiply + add.
    Vec4 multiply{1};
    Vec3 add{0};
    float unlit = 0;
    int layer = 0;
    bool castsShadow = true;
};

}  // namespace merinth
