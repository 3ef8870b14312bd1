/*
 * Smooths a finished picture in a single draw that mixes each pixel with its four neighbours,
 * clamped at the borders.
 */
#include "engine/render/passes/edge_smoother.h"

namespace merinth {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0, 1); }
)";

// The weights are swapped on purpose: change from left to right favours the pixels above and
// below, so the blur follows the edge. The 0.1 share of the middle keeps the divisor above zero,
// and in a flat area it returns the pixel unchanged.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
out vec4 pixel;
void main() {
    ivec2 here = ivec2(gl_FragCoord.xy), last = textureSize(picture, 0) - 1;
    ivec2 before = max(here - 1, 0), after = min(here + 1, last);
    vec3 middle = texelFetch(picture, here, 0).rgb;
    vec3 left = texelFetch(picture, ivec2(before.x, here.y), 0).rgb, right = texelFetch(picture, ivec2(after.x, here.y), 0).rgb;
    vec3 below = texelFetch(picture, ivec2(here.x, before.y), 0).rgb, above = texelFetch(picture, ivec2(here.x, after.y), 0).rgb;
    // An edge that the picture changes across from side to side runs up and down.
    float upright = dot(abs(right - left), vec3(1)), level = dot(abs(above - below), vec3(1));
    vec3 along = (left + right) * level + (above + below) * upright + middle * 0.1;
    pixel = vec4(mix(middle, along / (2.0 * (level + upright) + 0.1), 0.7), 1);
}
)";

}  // namespace

EdgeSmoother::EdgeSmoother() : program(kVertexShader, kFragmentShader) {
    // One triangle that reaches past the screen covers all of it, with no seam along a diagonal.
    cover.Upload(std::array{Vec2(-1, -1), Vec2(-1, 3), Vec2(3, -1)});
}

// The picture must not belong to the bound framebuffer: OpenGL leaves reading a texture while
// drawing into it undefined.
void EdgeSmoother::Draw(const Texture& picture) const {
    program.Use();
    picture.Bind();
    cover.Draw();
}

}  // namespace merinth
