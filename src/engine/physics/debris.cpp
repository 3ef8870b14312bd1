/*
 * Drives the live Rigidbodies through a Bullet world of their own. A new body waits in `newcomers`
 * until the next physics step with time in it, which builds its piece, and the world too if there
 * is none. The step then hands over the gathered impulses, advances the world and writes each
 * piece's place back to its node. Remove drops the piece, and the whole simulation with the last
 * one, so later debris gets a fresh copy of the scenery.
 */
#include "engine/physics/debris.h"

#include <btBulletDynamicsCommon.h>

#include <list>

#include "engine/physics/bullet_maths.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/rigidbody.h"

namespace merinth {
namespace {

constexpr float kGravity = 14;
constexpr float kLongestStep = 0.02f;
constexpr float kFriction = 0.9f;
constexpr float kLinearDamping = 0.1f, kAngularDamping = 0.6f;
constexpr int kContactPoolSize = 128;

/// A hull inside a Bullet world. Without a mass it stands still, and only pieces that have one meet it.
struct Piece {
    Piece(btDynamicsWorld& world, const Volume& volume, float mass) : world(world), hull(volume), body(Info(mass)) {
        const int group = mass > 0 ? btBroadphaseProxy::DebrisFilter : btBroadphaseProxy::StaticFilter;
        // The mask is the two groups without the body's own: debris (8) gets (8 | 2) & ~8 = 2,
        // static. So pieces fall through one another and rest on scenery.
        world.addRigidBody(&body, group, (btBroadphaseProxy::DebrisFilter | btBroadphaseProxy::StaticFilter) & ~group);
    }
    ~Piece() { world.removeRigidBody(&body); }

    btRigidBody::btRigidBodyConstructionInfo Info(float mass) const {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &hull.Shape());
        // Bullet needs the inertia to turn a piece; scenery keeps zero and does not turn.
        if (mass > 0) hull.Shape().calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform = hull.Place();
        info.m_friction = kFriction;
        // Bullet multiplies the restitution of the two bodies that meet. With 1 on the scenery, a
        // piece's own bounciness decides: 0.35 * 1 = 0.35.
        info.m_restitution = 1;
        info.m_linearDamping = kLinearDamping;
        info.m_angularDamping = kAngularDamping;
        return info;
    }

    btDynamicsWorld& world;
    // Stands before `body`, whose construction takes shape and place from it.
    Hull hull;
    btRigidBody body;
    Rigidbody* owner = nullptr;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet reserves these pools when the configuration is made, which happens anew for each
    // simulation.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return info;
}

}  // namespace

struct Debris::Simulation {
    Simulation() {
        world.setGravity({0, -kGravity, 0});
        // Scenery does not move, so its bounds need no update in each step.
        world.setForceUpdateAllAabbs(false);
        for (const auto& body : SystemOf<CollisionWorld>().Bodies()) {
            // The bodies may have moved since CollisionWorld last refreshed them, and the copy
            // made here stays as it is.
            body->Refresh();
            if (body->IsScenery()) scenery.emplace_back(world, body->hull.GetVolume(), 0);
        }
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Declared last so that the pieces go first: their destructors still need the world, and the
    // world needs the members above it.
    std::list<Piece> scenery, pieces;
};

Debris::Debris() = default;
Debris::~Debris() = default;

void Debris::Remove(const Rigidbody& body) {
    // The body may be removed before a step gave it a piece.
    std::erase(newcomers, &body);
    if (!simulation) return;
    simulation->pieces.remove_if([&](const Piece& piece) { return piece.owner == &body; });
    if (simulation->pieces.empty()) simulation.reset();
}

void Debris::Step(Phase phase) {
    if (phase != Phase::Physics || Time::Delta() == 0) return;
    for (Rigidbody* owner : std::exchange(newcomers, {})) {
        const Volume volume = owner->Require<Collider>().GetVolume();
        if (!simulation) simulation = std::make_unique<Simulation>();
        Piece& piece = simulation->pieces.emplace_back(simulation->world, volume, 1);
        piece.owner = owner;
        piece.body.setRestitution(owner->bounciness);
    }
    if (!simulation) return;

    for (Piece& piece : simulation->pieces) {
        // Taking the impulse and leaving zero applies it once. Impulses added while time stands
        // still pile up until the next step.
        piece.body.applyCentralImpulse(ToBullet(std::exchange(piece.owner->pendingImpulse, Vec3(0))));
        // Bullet puts slow bodies to sleep; waking them lets each piece go on moving.
        piece.body.activate();
    }
    // A frame of 0.05 gives 2.5, rounded up to 3 steps of about 0.0167. The 0 below tells Bullet
    // to advance by just that time, without its own fixed steps.
    const int steps = CeilToInt(Time::Delta() / kLongestStep);
    for (int i = 0; i < steps; ++i) simulation->world.stepSimulation(Time::Delta() / steps, 0);
    for (const Piece& piece : simulation->pieces) {
        Node& node = piece.owner->GetNode();
        const btTransform& place = piece.body.getWorldTransform();
        node.SetRotation(FromBullet(place.getRotation()));
        // Bullet's origin is the volume's center, not the node's. The rotation must be set first
        // because it turns this offset: with the center 1 above the node and the piece at height
        // 3, the node goes to height 2.
        const Vec3 toCenter = node.Require<Collider>().GetVolume().center - node.Position();
        node.SetPosition(FromBullet(place.getOrigin()) - toCenter);
    }
}

}  // namespace merinth
