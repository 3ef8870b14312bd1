#include "engine/render/passes/edge_smoother.h"

namespace merinth {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0, 1);
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;
float Brightness(vec2 offset) { return dot(texture(picture, uv + offset * texel).rg, vec2(0.4, 0.6)); }
void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    along *= texel * 0.9 / (length(along) + 0.03);
    pixel = (texture(picture, uv + along) + texture(picture, uv - along)) * 0.5;
}
)";

}  // namespace

EdgeSmoother::EdgeSmoother() : program(kVertexShader, kFragmentShader) {
    cover.Upload(std::array{Vec2(-1, -1), Vec2(-1, 3), Vec2(3, -1)});
}

void EdgeSmoother::Draw(const Texture& picture) const {
    program.Use();
    program.Set("texel", 1.f / Vec2(picture.Size()));
    picture.Bind();
    cover.Draw();
}

}  // namespace merinth
