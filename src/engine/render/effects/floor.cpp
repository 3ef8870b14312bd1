/*
 * Reads a node's place, level heading and scale once, picks the terrain under it, and then maps
 * flat points into the world with a height sample for each.
 */
#include "engine/render/effects/floor.h"

namespace merinth {
namespace {

constexpr float kLift = 0.05f;
/// A node further above the terrain than this stands on something else, such as a bridge.
constexpr float kHighestDrop = 1.1f;

}  // namespace

Floor::Floor(const Node& node, bool followsGround) : origin(node.Position()), scale(glm::abs(node.Scale())) {
    const Vec3 heading = Normalized(Flat(node.Forward()));
    // A node that faces straight up or down has no level heading to follow.
    forward = heading == Vec3() ? kForward : heading;
    if (!followsGround) return;
    for (const Terrain* terrain : Terrain::AllLive()) {
        // Only height above the terrain rules it out; a node sunk below the surface still follows
        // it.
        if (!terrain->Covers(origin) || origin.y - terrain->HeightAt(origin) > kHighestDrop) continue;
        ground = &*terrain->data;
        corner = terrain->Position();
    }
}

Vec3 Floor::At(Vec2 point) const {
    Vec3 world = origin + glm::cross(kUp, forward) * (point.x * scale.x) + forward * (point.y * scale.z);
    if (ground) {
        const Vec3 share = (world - corner) / ground->size;
        world.y = corner.y + ground->InterpolatedHeight(share.x, share.z);
    }
    return world + kUp * kLift;
}

}  // namespace merinth
