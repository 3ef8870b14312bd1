/*
 * Turns pictured meshes and then sprites into world-space triangles on the CPU, and hands each
 * one's triangles to DrawTriangles, which uploads and draws them in a call of their own. The
 * program and the textures are made on first use and then kept, the textures by sprite name.
 * Blending and depth state are left as the caller set them.
 */
#include "engine/render/passes/sprite_pass.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace merinth {
namespace {

constexpr PixelSize kSpriteSize{192, 192};

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec2 corner;
uniform mat4 viewProjection;
out vec2 uv;
void main() {
    uv = corner;
    gl_Position = viewProjection * vec4(place, 1);
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 color;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; }
)";

}  // namespace

void SpritePass::Draw(const View& view, const std::vector<const MeshRenderer*>& pictured) {
    for (const MeshRenderer* renderer : pictured) {
        if (!view.SeesLayer(renderer->GetNode().layer)) continue;
        const Bounds& box = renderer->mesh->GetBounds();
        std::vector<Vertex> vertices;
        // The picture is stretched over the mesh's own bounds in x and y, ignoring z. The vertical
        // axis is flipped: in a box from y = 0 to 2, a corner at 1.5 gets 0.25.
        for (const Mesh::Triangle& triangle : renderer->mesh->Triangles())
            for (Vec3 corner : triangle.corners)
                vertices.push_back(
                    {renderer->GetNode().ToWorld(corner),
                     {Ratio(corner.x - box.min.x, box.Size().x), Ratio(box.max.y - corner.y, box.Size().y)}});
        const Material& material = Material::Named(renderer->material);
        DrawTriangles(view, material.picture.name, material.color * renderer->tint, vertices);
    }

    std::vector<SpriteRenderer*> sprites = SpriteRenderer::AllLive();
    // The negated distance sorts the farthest first, so that nearer sprites blend over those
    // behind them.
    std::ranges::sort(sprites, {}, [&](const SpriteRenderer* sprite) { return -view.DistanceTo(sprite->Position()); });
    for (const SpriteRenderer* sprite : sprites) {
        const Node& node = sprite->GetNode();
        if (!sprite->sprite || !view.SeesLayer(node.layer)) continue;
        const Vec2 size = sprite->size * Vec2(node.Scale());
        const Vec3 right = (sprite->facesCamera ? view.right : node.Right()) * size.x;
        const Vec3 up = (sprite->facesCamera ? view.up : node.Up()) * size.y;
        std::vector<Vertex> vertices;
        // Two triangles, with uv (0, 0) at the upper left: half a width against `right` and half a
        // height along `up`.
        for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
            vertices.push_back({node.Position() + right * (uv.x - 0.5f) + up * (0.5f - uv.y), uv});
        DrawTriangles(view, sprite->sprite.name, sprite->color, vertices);
    }
}

void SpritePass::DrawTriangles(const View& view, const std::string& sprite, Color color,
                               const std::vector<Vertex>& vertices) {
    const auto& drawSprite = SystemOf<Renderer>().drawSprite;
    if (!drawSprite) return;
    // The lookup comes first because the arguments of `try_emplace` are evaluated even for a known
    // name, which would draw the sprite again each time.
    if (!textures.contains(sprite)) textures.try_emplace(sprite, drawSprite(sprite, kSpriteSize));
    if (!program) program.emplace(kVertexShader, kFragmentShader);
    textures.at(sprite).Bind();
    program->Use();
    program->Set("viewProjection", view.viewProjection);
    // Premultiplies the colour: (1, 0.5, 0) at an alpha of 0.5 becomes (0.5, 0.25, 0, 0.5).
    program->Set("color", Vec4(color.Rgb(), 1) * color.a);
    buffer.Upload(vertices);
    buffer.Draw();
}

}  // namespace merinth
