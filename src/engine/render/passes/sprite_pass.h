#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

namespace merinth {

/// Draws what shows a sprite: the sprite renderers, and the meshes whose material has a picture. Neither is lit.
class SpritePass {
public:
    void Draw(const View& view, const std::vector<const MeshRenderer*>& pictured);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
    };

    void DrawTriangles(const View& view, const std::string& sprite, Color color, const std::vector<Vertex>& vertices);

    std::optional<Program> program;
    std::map<std::string, Texture> textures;
    VertexBuffer buffer{VertexBuffer::Attribute::Float3, VertexBuffer::Attribute::Float2};
};

}  // namespace merinth
