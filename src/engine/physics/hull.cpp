/*
 * Answers touch and ray questions about one volume. The Bullet shape is built at the first
 * question that needs it and describes size alone; Place supplies position and rotation each time,
 * so moving a hull costs no rebuild. Touching ground is decided from the terrain's heights, while
 * a ray against ground uses a height field.
 */
#include "engine/physics/hull.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_maths.h"
#include "engine/render/ground/terrain.h"

namespace merinth {

Hull::Hull(const Volume& volume) : volume(volume), bounds(volume.GetBounds()) {}

// Defined here, where Bullet's shape is a complete type that unique_ptr can delete.
Hull::~Hull() = default;

void Hull::Become(const Volume& newVolume) {
    if (newVolume == volume) return;
    // Compared before `volume` is overwritten; the old shape would otherwise outlive a change of
    // size or terrain revision.
    if (!newVolume.HasShapeOf(volume)) shape.reset();
    volume = newVolume;
    bounds = volume.GetBounds();
}

btCollisionShape& Hull::Shape() const {
    if (!shape) shape = MakeShape();
    return *shape;
}

std::unique_ptr<btCollisionShape> Hull::MakeShape() const {
    const Vec3 half = volume.halfSize;
    if (volume.kind == Volume::Kind::Sphere) return std::make_unique<btSphereShape>(half.x);
    // Bullet counts a capsule's height without its caps: radius 0.5 and half height 1 give 2 * (1
    // - 0.5) = 1, which with both caps makes 2.
    if (volume.kind == Volume::Kind::Capsule) return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    if (volume.kind == Volume::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // Without a margin the core that Touches measures is the full box, with sharp corners.
        box->setMargin(0);
        return box;
    }
    const TerrainData& data = *volume.terrain->data;
    // Bullet keeps a pointer into this vector, so it must not change while the shape lives. A new
    // terrain revision drops the shape, and the heights are copied afresh.
    heights = data.heights;
    auto field = std::make_unique<btHeightfieldTerrainShape>(data.resolution, data.resolution, heights.data(), 0.f, 1.f,
                                                             /*upAxis=*/1, /*flipQuadEdges=*/false);
    // 65 samples in a row bound 64 cells, so a ground 128 wide has cells of 2. The stored heights,
    // from 0 to 1, are scaled by the full height.
    const float cells = data.resolution - 1;
    field->setLocalScaling(ToBullet(data.size / Vec3(cells, 1, cells)));
    return field;
}

btTransform Hull::Place(Vec3 offset) const {
    return btTransform(ToBullet(volume.rotation), ToBullet(volume.center + offset));
}

bool Hull::Touches(const Hull& other, Vec3 offset) const {
    if (other.volume.terrain) return DipsInto(*other.volume.terrain, offset);
    // Moving this one by `offset` is the same as moving the other by its opposite.
    if (volume.terrain) return other.DipsInto(*volume.terrain, -offset);

    // The solver measures between the shapes' cores; a round shape's radius is its margin.
    const auto& own = static_cast<const btConvexShape&>(Shape());
    const auto& others = static_cast<const btConvexShape&>(other.Shape());
    btGjkEpaSolver2::sResults gap;
    const bool coresAreApart = btGjkEpaSolver2::Distance(&own, Place(offset), &others, other.Place(), {1, 0, 0}, gap);
    // Two spheres of radius 0.5 and 1 with centers 1.4 apart touch, since 1.4 <= 1.5. Cores that
    // overlap touch whatever the margins.
    return !coresAreApart || gap.distance <= own.getMargin() + others.getMargin();
}

bool Hull::DipsInto(const Terrain& ground, Vec3 offset) const {
    const Vec3 center = volume.center + offset;
    // The ground's height is taken under the center alone and compared with the hull's lowest
    // point. A hull wholly below the surface counts as touching.
    return ground.Covers(center) && bounds.min.y + offset.y <= ground.HeightAt(center);
}

std::optional<Hull::Entry> Hull::Pierce(Vec3 from, Vec3 to) const {
    const btTransform start(btQuaternion::getIdentity(), ToBullet(from)),
        end(btQuaternion::getIdentity(), ToBullet(to));
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    // Bullet wants an object to name in its result; shape and place are passed separately.
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(start, end, &object, &Shape(), Place(), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction counts along the segment: a hit 2.5 along a segment of 10 gives 0.25.
    return Entry{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
}

}  // namespace merinth
