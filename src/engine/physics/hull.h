#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/volume.h"

class btCollisionShape;
class btTransform;

namespace merinth {

/// A volume with the Bullet shape that answers questions about it.
class Hull {
public:
    struct Entry {
        /// How far along the segment.
        float fraction;
        Vec3 normal;
    };

    explicit Hull(const Volume& volume);
    ~Hull();

    /// Keeps the shape when only the place differs.
    void Become(const Volume& newVolume);
    const Volume& GetVolume() const { return volume; }
    const Bounds& GetBounds() const { return bounds; }

    /// With this one moved by `offset`.
    bool Touches(const Hull& other, Vec3 offset = Vec3(0)) const;
    std::optional<Entry> Pierce(Vec3 from, Vec3 to) const;

    /// Made on first use.
    btCollisionShape& Shape() const;
    btTransform Place(Vec3 offset = Vec3(0)) const;

private:
    std::unique_ptr<btCollisionShape> MakeShape() const;
    bool DipsInto(const Terrain& ground, Vec3 offset) const;

    Volume volume;
    Bounds bounds;
    mutable std::unique_ptr<btCollisionShape> shape;
    /// A ground shape reads these in place.
    mutable std::vector<float> heights;
};

}  // namespace merinth
