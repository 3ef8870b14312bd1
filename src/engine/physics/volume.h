#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/node.h"

namespace merinth {

class Terrain;

/// A shape at its place in the world.
struct Volume {
    enum class Kind { Box, Sphere, Capsule, Ground };

    /// From measures in the node's own space. A capsule stands along the node's y.
    static Volume Of(const Node& node, Kind kind, Vec3 localCenter, Vec3 localSize);
    static Volume OfTerrain(Terrain& terrain);

    Bounds GetBounds() const;
    bool HasShapeOf(const Volume& other) const;
    bool operator==(const Volume&) const = default;

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation = kNoRotation;
    /// For a round shape x is the radius.
    Vec3 halfSize{0};
    /// For Ground.
    Ref<Terrain> terrain;
    int revision = 0;
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

}  // namespace merinth
