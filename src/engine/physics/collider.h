#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace merinth {

/// Gives its node a shape that rays, overlaps and triggers meet. One that is neither a trigger nor `moves` is scenery:
/// characters walk round it, or on it when it is a terrain or a box tagged "Floor".
class Collider : public Component {
public:
    virtual Volume GetVolume() const = 0;

    /// It stops nothing, and reports what is in it to the components of both nodes.
    bool isTrigger = false;
    /// For characters and missiles. A trigger meets another collider only when one of the two has this set.
    bool moves = false;
    /// A trigger with this set looks only for moving colliders on that layer.
    int onlyLayer = -1;
    Vec3 center{0};

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Volume GetVolume() const override { return Volume::Of(GetNode(), Volume::Kind::Box, center, size); }

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    Volume GetVolume() const override { return Volume::Of(GetNode(), Volume::Kind::Sphere, center, Vec3(2 * radius)); }

    float radius = 0.5f;
};

/// Upright in its node.
class CapsuleCollider : public Collider {
public:
    Volume GetVolume() const override {
        return Volume::Of(GetNode(), Volume::Kind::Capsule, center, {2 * radius, height, 2 * radius});
    }

    float radius = 0.5f;
    float height = 2;
};

/// Follows the Terrain on its node.
class TerrainCollider : public Collider {
public:
    Volume GetVolume() const override;
};

}  // namespace merinth
