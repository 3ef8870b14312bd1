/*
 * Draws an eight-sided dark spot on the ground at low quality: an even core, and a band around it
 * that fades to clear. The radius is the one set on the component, or else one measured from the
 * node's meshes on the first draw that needs it and kept from then on.
 */
#include "engine/render/effects/blob_shadow.h"

#include "engine/render/effects/floor.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

constexpr Color kShade = Color::FromRgb(0x141c3c, 0.34f);
/// The share of the radius that is evenly dark.
constexpr float kCore = 0.66f;
constexpr int kSides = 8;
constexpr float kLowestCaster = 0.35f, kWidestCaster = 6;
constexpr float kRadiusPerWidth = 0.66f;

}  // namespace

COMPONENT(BlobShadow, Sketched) {
    FIELDS(radius);
}

float BlobShadow::FittedRadius() const {
    const Node& node = GetNode();
    if (node.Parent() && node.Parent()->GetInParents<BlobShadow>()) return 0;
    const Vec3 size = BoundsOf(node).Size();
    if (size.y < kLowestCaster || std::max(size.x, size.z) > kWidestCaster) return 0;
    // Floor multiplies by the node's scale again, so it is divided out here: meshes 2 by 3 across
    // on a node of scale 2 give 0.66, which is laid out as 1.32.
    return Ratio(std::min(size.x, size.z) * kRadiusPerWidth, std::abs(node.Scale().x));
}

void BlobShadow::Draw(Sketch& sketch, const View& view) {
    if (SystemOf<Graphics>().quality != Quality::Low || !view.Sees(Bounds::Around(Position(), kWidestCaster / 2)))
        return;
    // At a scale of 0 there is nothing to measure, and a radius of 0 would be kept for good, so
    // fitting waits.
    if (radius <= 0 && !fitted && GetNode().Scale().x != 0) fitted = FittedRadius();
    const float reach = radius > 0 ? radius : fitted.value_or(0);
    if (reach <= 0) return;

    const Floor floor(GetNode(), true);
    const Rgba8 ink = Sketch::Ink(kShade * tint);
    std::array<Sketch::Vertex, kSides + 1> core, edge;
    // The extra point repeats the first one, which closes the band.
    for (int i = 0; i <= kSides; ++i) {
        const float turn = 2 * kPi * i / kSides;
        const Vec2 point = Vec2(std::sin(turn), std::cos(turn)) * reach;
        core[i] = {floor.At(point * kCore), ink};
        edge[i] = {floor.At(point), {}};
    }
    for (int i = 2; i < kSides; ++i) sketch.Triangle(core[0], core[i - 1], core[i]);
    sketch.Band(core, edge);
}

}  // namespace merinth
