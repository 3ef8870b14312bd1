/*
 * Turns a collider's local measures, or a terrain's, into a volume in world space, and tells
 * whether two volumes can share a shape.
 */
#include "engine/physics/volume.h"

#include "engine/render/ground/terrain.h"

namespace merinth {

// Keeps a flat or zero-scaled collider from having no thickness; the sweep in CollisionWorld
// divides by the smallest half size.
constexpr float kThinnest = 0.001f;

Volume Volume::Of(const Node& node, Kind kind, Vec3 localCenter, Vec3 localSize) {
    Volume volume{.kind = kind, .center = localCenter};
    Vec3 scale{1};
    // Goes from the node up to the root, and at each level scales, rotates, then moves. A center
    // at x 1 under scale 2 and position x 5 ends at 7.
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        volume.center *= above->localScale;
        scale *= above->localScale;
        if (above->localRotation != kNoRotation) {
            volume.center = above->localRotation * volume.center;
            volume.rotation = above->localRotation * volume.rotation;
        }
        volume.center += above->localPosition;
    }
    Vec3& half = volume.halfSize = glm::max(glm::abs(localSize * scale) / 2.f, kThinnest);
    // Bullet's sphere cannot be stretched, so the widest axis wins: radius 0.5 under scale (1, 3,
    // 1) becomes 1.5.
    if (kind == Kind::Sphere) half = Vec3(std::max({half.x, half.y, half.z}));
    if (kind == Kind::Capsule) {
        half.x = half.z = std::max(half.x, half.z);
        // A capsule is at least as tall as it is wide, so its straight part does not get a
        // negative length.
        half.y = std::max(half.y, half.x);
    }
    return volume;
}

Volume Volume::OfTerrain(Terrain& terrain) {
    const Vec3 half = terrain.data->size / 2.f;
    // The terrain's position is its lowest corner, hence the half size on top. Its rotation is not
    // used.
    return {Kind::Ground, terrain.Position() + half, kNoRotation, half, terrain, terrain.Revision()};
}

Bounds Volume::GetBounds() const {
    // Turning a sphere's box by 45 degrees would only widen it about 1.41 times, so its rotation
    // is left out.
    return Bounds{-halfSize, halfSize}.Transformed(
        Compose(center, kind == Kind::Sphere ? kNoRotation : rotation, Vec3(1)));
}

bool Volume::HasShapeOf(const Volume& other) const {
    return kind == other.kind && halfSize == other.halfSize && terrain == other.terrain && revision == other.revision;
}

}  // namespace merinth
