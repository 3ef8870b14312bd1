/*
 * Keeps two depth maps seen from the sun: `resting` holds the merged scenery and the terrain, and
 * `whole` is a copy of it with the loose casters added. Draw first settles `covered` through
 * CoverageFor, and redraws `resting` only if that differs from the last one. SunView derives its
 * matrices from `covered` alone, so Apply, which uses them for the lookup, has to follow the Draw
 * whose map it binds.
 */
#include "engine/render/passes/shadow_map.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

namespace merinth {
namespace {

constexpr int kSide = 1024;
constexpr float kFarthestShadow = 55;
constexpr float kDepthReach = 70;
/// How far the camera may move before the resting scenery is drawn again.
constexpr float kSlack = 2.5f;
/// The covered area grows in steps of this size, so that its texels stay where they are.
constexpr float kReachStep = 2;
/// With more loose meshes than this, the moving ones cast coarser shadows.
constexpr size_t kCrowd = 120;
constexpr float kSlopeBias = 1.6f, kDepthBias = 14;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 place;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(place, 1); }
)";

Mat4 SunAxes(Vec3 toSun) {
    return glm::mat4_cast(glm::conjugate(LookRotation(-toSun)));
}

// Where a ray meets a height. From y = 10 with a direction y of -0.5, level 0 is 20 away. A ray
// that is level or rises goes the full 55, as does one that would meet the level farther off, and
// a level behind the origin gives the origin.
Vec3 MeetLevel(Vec3 origin, Vec3 direction, float height) {
    const float distance = direction.y < 0 ? (height - origin.y) / direction.y : kFarthestShadow;
    return origin + direction * std::clamp(distance, 0.f, kFarthestShadow);
}

/// The ground in view, in the sun's axes.
Bounds GroundInView(const View& view, const Mat4& sunAxes) {
    const float under = Terrain::GroundAt(view.position).value_or(0);
    // The ground is sampled again where the middle of the view meets it, since the camera may
    // stand higher or lower than what it looks at.
    const float ground = Terrain::GroundAt(MeetLevel(view.position, view.forward, under)).value_or(under);
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    Bounds bounds;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // Depth -1 is the near plane and 0 lies farther along the same ray, so their difference
        // gives the direction for either kind of projection.
        const Vec3 origin = unproject(corner, -1), direction = Normalized(unproject(corner, 0) - origin);
        for (float above : {-1.f, 2.f})
            bounds.Add(Vec3(sunAxes * Vec4(MeetLevel(origin, direction, ground + above), 1)));
    }
    return bounds;
}

/// The box grown by as far as its shadow may fall.
Bounds WithShadow(Bounds box, Vec3 toSun) {
    constexpr float kHighestAboveGround = 4, kLowestSun = 0.3f;
    // The shift is long enough to drop the box by its own height plus 4. A box 2 tall with a
    // `toSun.y` of 0.6 moves by 6 / 0.6 = 10 along the light; below 0.3 the divisor stops
    // shrinking, or a low sun would stretch boxes without end.
    const Vec3 fall = -toSun * (box.Size().y + kHighestAboveGround) / std::max(toSun.y, kLowestSun);
    box.Add(Bounds{box.min + fall, box.max + fall});
    return box;
}

}  // namespace

ShadowMap::ShadowMap()
    : program(kVertexShader, "void main() {}"),
      resting(PixelSize(kSide), Texture::Format::Depth),
      whole(PixelSize(kSide), Texture::Format::Depth) {}

ShadowMap::Coverage ShadowMap::CoverageFor(const View& view, Vec3 toSun, int revision) const {
    const Bounds needed = GroundInView(view, SunAxes(toSun));
    const float leastReach = std::max(needed.Size().x, needed.Size().y) / 2;
    const Vec3 off = glm::abs(needed.Center() - covered.center) + needed.Size() / 2.f;
    // The last condition gives up a square that has become much too large, which would waste
    // texels. A newly chosen reach exceeds the least one by at most 4.5, under the 6.5 allowed
    // here, so it is not rejected at once.
    const bool stillFits = std::max(off.x, off.y) <= covered.reach && off.z < kDepthReach &&
                           covered.reach <= leastReach + kSlack + kReachStep * 2;
    // Only the square is kept. A new sun direction, layer mask or revision still makes the result
    // unequal to `covered`, and so causes a redraw.
    if (stillFits) return {toSun, covered.center, covered.reach, view.layerMask, revision};

    // A least reach of 20 gives ceil(22.5 / 2) * 2 = 24. The centre is then rounded to whole
    // texels, so that shadow edges do not crawl as the camera moves.
    const float reach = std::ceil((leastReach + kSlack) / kReachStep) * kReachStep, texel = reach * 2 / kSide;
    return {toSun, glm::round(needed.Center() / texel) * texel, reach, view.layerMask, revision};
}

View ShadowMap::SunView() const {
    const float reach = covered.reach;
    return {glm::translate(Mat4(1), -covered.center) * SunAxes(covered.toSun),
            glm::orthoLH_NO(-reach, reach, -reach, reach, -kDepthReach, kDepthReach), covered.layerMask};
}

void ShadowMap::Draw(const View& view, Vec3 toSun, Scenery& scenery, TerrainPass& terrains) {
    // CoverageFor runs before the exchange and so still compares with the old square. SunView must
    // come after it.
    const Coverage before = std::exchange(covered, CoverageFor(view, toSun, scenery.Revision() + terrains.Revision()));
    const View sun = SunView();
    // The outermost texels stay empty, so that all beyond the map is in the sun.
    const auto spareBorder = [] { glViewport(1, 1, kSide - 2, kSide - 2); };
    program.Use();
    program.Set("viewProjection", sun.viewProjection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kDepthBias);
    if (covered != before) {
        resting.Bind();
        // Clearing ignores the viewport, so the border is cleared too, though nothing is drawn
        // there afterwards.
        glClear(GL_DEPTH_BUFFER_BIT);
        spareBorder();
        scenery.DrawResting(sun, true);
        terrains.Draw(sun);
    }

    vertices.clear();
    // Loose casters are tested by the camera's view with their shadow included, because a mesh
    // outside the picture can still throw a shadow into it.
    for (const Scenery::Piece* piece : scenery.Loose())
        if (piece->pose.castsShadow && sun.SeesLayer(piece->pose.layer) && view.Sees(WithShadow(piece->bounds, toSun)))
            piece->pose.AppendCaster(vertices, sun.Eye(), piece->hasChanged && scenery.Loose().size() > kCrowd);
    // The copy also wipes out the loose casters of the previous frame, so it must precede their
    // drawing.
    resting.CopyTo(whole.Id(), whole.Size());
    spareBorder();
    buffer.Upload(vertices);
    buffer.Draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(const Program& lit) const {
    // Matches the border left by the viewport: 0.5 * 1022 / 1024 maps the clip edge -1 to 1/1024,
    // exactly one texel inside the map.
    constexpr float kInsideBorder = 0.5f * (kSide - 2) / kSide;
    lit.Set("shadowMatrix",
            Compose(Vec3(0.5f), kNoRotation, {kInsideBorder, kInsideBorder, 0.5f}) * SunView().viewProjection);
    whole.GetTexture().Bind();
}

}  // namespace merinth
