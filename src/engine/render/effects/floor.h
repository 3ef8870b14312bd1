#pragma once

#include "engine/render/bounds.h"
#include "engine/render/ground/terrain.h"

namespace merinth {

/// Takes points on a node's ground plane into the world, just above the terrain under it.
class Floor {
public:
    Floor(const Node& node, bool followsGround);

    Vec3 At(Vec2 point) const;
    /// A box around all that lies within this radius.
    Bounds Reach(float radius) const { return Bounds::Around(origin, radius * std::max(scale.x, scale.z) + 1); }

private:
    Vec3 origin, scale, forward, corner;
    const TerrainData* ground = nullptr;
};

}  // namespace merinth
