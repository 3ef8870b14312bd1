/*
 * Answers rays and sphere overlaps by walking all registered bodies, with layer and bounds tests
 * ahead of the exact one. Hulls are refreshed on the way, so an answer reflects where nodes are
 * now, not where the last step left them.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/hull.h"

namespace merinth {
namespace {

/// Calls `visit` with the node and the up-to-date shape of each collider on these layers that may reach into `bounds`.
template <class Visit>
void VisitNear(const Bounds& bounds, unsigned mask, Visit visit) {
    // `visit` must not switch colliders on or off, as that changes the list being walked.
    for (const auto& body : SystemOf<CollisionWorld>().Bodies()) {
        Node& node = body->collider->GetNode();
        // Layer 2 passes when the mask has the bit 4. The & 31 keeps the shift within the mask's
        // 32 bits.
        if (!(mask >> (node.layer & 31) & 1)) continue;
        body->Refresh();
        if (Overlap(bounds, body->hull.GetBounds())) visit(node, body->hull);
    }
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, unsigned mask) {
    length = std::min(length, kLongestRay);
    const Vec3 end = origin + Normalized(direction) * length;
    // A length of 0 leaves no segment to test.
    if (end == origin) return std::nullopt;

    std::optional<RayHit> first;
    VisitNear({glm::min(origin, end), glm::max(origin, end)}, mask, [&](Node& node, const Hull& hull) {
        const auto entry = hull.Pierce(origin, end);
        // At equal distance the collider that was switched on earlier stays.
        if (!entry || (first && first->distance <= entry->fraction * length)) return;
        first = RayHit{node, Lerp(origin, end, entry->fraction), entry->normal, entry->fraction * length};
    });
    return first;
}

std::vector<Ref<Node>> OverlapSphere(Vec3 center, float radius, unsigned mask) {
    const Hull sphere({.kind = Volume::Kind::Sphere, .center = center, .halfSize = Vec3(radius)});
    std::vector<Ref<Node>> found;
    VisitNear(sphere.GetBounds(), mask, [&](Node& node, const Hull& hull) {
        // A node with several colliders in reach is listed once.
        if (sphere.Touches(hull) && std::ranges::find(found, Ref<Node>(node)) == found.end()) found.push_back(node);
    });
    return found;
}

void IgnoreCollision(const Collider& a, const Collider& b) {
    SystemOf<CollisionWorld>().Ignore(a, b);
}

}  // namespace merinth
