#pragma once

#include "engine/physics/volume.h"
#include "engine/render/listed.h"

namespace merinth {

/// A box that characters walk round while it is live. Unlike a collider it stops no ray and no missile.
class NavObstacle : public Listed<NavObstacle> {
public:
    Volume GetVolume() const { return Volume::Of(GetNode(), Volume::Kind::Box, center, size); }

    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace merinth
