/*
 * Describes the collider components' fields and keeps an enabled collider registered with
 * CollisionWorld until it is disabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/ground/terrain.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Collider, Component) {
    FIELDS(onlyLayer, isTrigger, moves, center);
}

COMPONENT(BoxCollider, Collider) {
    FIELDS(size);
}

COMPONENT(SphereCollider, Collider) {
    FIELDS(radius);
}

COMPONENT(CapsuleCollider, Collider) {
    FIELDS(radius, height);
}

COMPONENT(TerrainCollider, Collider) {}

void Collider::OnEnable() {
    // Beside a Rigidbody the collider only lends its shape to Debris, so rays and triggers do not
    // find it. OnDisable need not check, since Remove passes over an unknown collider.
    if (!Get<Rigidbody>()) SystemOf<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() {
    SystemOf<CollisionWorld>().Remove(*this);
}

Volume TerrainCollider::GetVolume() const {
    return Volume::OfTerrain(Require<Terrain>());
}

}  // namespace merinth
