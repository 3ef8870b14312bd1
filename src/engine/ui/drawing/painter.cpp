/*
 * Collects a frame's shapes as one list of vertices, and draws it with one call for each batch.
 * Use sets the state that Quad and Corner stamp on every vertex, so it must come before them; it
 * opens a batch when the texture or the clip differs from the last. Begin empties the lists and
 * lets the atlas repack, and End uploads once and draws the batches in the order they were opened.
 */
#include "engine/ui/drawing/painter.h"

#include <GLES3/gl3.h>

namespace merinth {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in float inGrey;
out vec2 uv;
flat out vec4 tint;
flat out float grey;
void main() {
    gl_Position = vec4(position, 0, 1);
    uv = inUv;
    tint = vec4(inTint.rgb * inTint.a, inTint.a);
    grey = inGrey;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
flat in float grey;
out vec4 color;
void main() {
    color = texture(picture, uv) * tint;
    color.rgb = mix(color.rgb, dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.76, 0.75, 0.84), grey);
})";

using Attribute = VertexBuffer::Attribute;

}  // namespace

Painter::Painter()
    : program(kVertexShader, kFragmentShader),
      buffer({Attribute::Float2, Attribute::Float2, Attribute::Bytes, Attribute::Float}) {}

void Painter::Begin(Vec2 screenSize) {
    screen = screenSize;
    vertices.clear();
    batches.clear();
    atlas.NextFrame();
}

void Painter::Use(const Texture& texture, const Placement& placement, Color tint) {
    // A batch keeps just the texture's address, so the texture must live until End.
    if (batches.empty() || batches.back().texture != &texture || batches.back().clip != placement.clip)
        batches.push_back({&texture, placement.clip, vertices.size()});
    toScreen = placement.toScreen;
    uvArea = {{0, 0}, {1, 1}};
    current.tint = Rgba8::From(tint.WithAlpha(tint.a * placement.alpha));
    current.grey = placement.greyed;
    isOpaque = false;
}

void Painter::Use(const Atlas::Entry& entry, const Placement& placement, Color tint, bool greyed) {
    Use(*entry.texture, placement, tint);
    uvArea = entry.uv;
    if (greyed) current.grey = 1;
    // The tint already holds the placement's alpha, so an opaque picture that is fading does not
    // count as opaque.
    isOpaque = entry.isOpaque && current.tint.a == 255;
}

void Painter::Quad(const Rect& area, const Rect& uv) {
    // A backdrop that hides the whole screen saves drawing all that lies under it.
    const Rect covered = toScreen.Bounds(area).Within(batches.back().clip);
    // The test on the x axis leaves out turned quads, whose bounds can cover the screen while
    // their corners do not. On a screen 1920 wide, a width above 1919.5 is enough.
    if (isOpaque && toScreen.x.y == 0 && glm::all(glm::greaterThan(covered.Size(), screen - 0.5f))) {
        vertices.clear();
        // The current batch stays, since the quad about to be added needs its texture and clip.
        batches.erase(batches.begin(), batches.end() - 1);
        batches.back().first = 0;
    }
    for (Vec2 corner : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) Corner(area.At(corner), uv.At(corner));
}

void Painter::Corner(Vec2 point, Vec2 uv) {
    // Maps 0 to the screen's size onto OpenGL's -1 to 1: on a width of 1920, x = 960 gives 0.
    current.position = toScreen(point) / screen * 2.f - 1.f;
    current.uv = uvArea.At(uv);
    vertices.push_back(current);
}

void Painter::End() {
    if (vertices.empty()) return;
    // Drawing a model for its sprite may have changed any of this.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Both the rasters and the shader's tint are premultiplied, so the source must not be
    // multiplied by alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program.Use();
    buffer.Upload(vertices);
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const PixelSize from = glm::round(batch.clip.min), to = glm::round(batch.clip.max);
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        batch.texture->Bind();
        // A batch ends where the next one starts, and the last at the end of the list.
        buffer.Draw(batch.first, (i + 1 < batches.size() ? batches[i + 1].first : vertices.size()) - batch.first);
    }
    // Left on, the scissor would also cut later clears and draws to the last clip.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace merinth
