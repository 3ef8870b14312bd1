/*
 * A turret counts down and fires, and its shot then flies on its own until it bursts. The first
 * wait is startDelay, the later ones are rateOfFire. The turret does no harm itself: the shot
 * deals the damage when something enters its trigger.
 */
#include "level/hazards/shoot_turret.h"

#include "combat/hero/player.h"
#include "combat/sides.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/declare.h"
#include "level/hazards/hazard_damage.h"
#include "level/hazards/shot.h"

namespace merinth {

/// A turret's shot. It passes through all but fighters, walls and the ground.
class TurretBullet : public Shot {
public:
    TurretBullet() { moveSpeed = 12; }

private:
    Vec3 Heading() const override { return -GetNode().Right(); }

    void OnTriggerEnter(Node& other) override {
        // HurtWithTurret has to come first: it deals the damage, and its true result for a hero or
        // an enemy also ends the shot.
        if (HurtWithTurret(other, Player::WeaponTypes::Bow) || other.tag == kWallTag || other.tag == kFloorTag) Burst();
    }
};

COMPONENT(TurretBullet, Shot) {}

ENUM(ShootTurret::Behavior, Static, Rotation, Angle);

COMPONENT(ShootTurret, Component) {
    FIELDS(work, ident, behavior, rateOfFire, rotationSpeed, startDelay, shootPoint, shootFab, fxSmoke);
    OPERATIONS(Shoot);
}

void ShootTurret::Update() {
    if (!work) return;
    if (_cooldown > 0)
        _cooldown -= Time::Delta();
    else
        Shoot();
    // At 80 degrees a second, a frame of 0.02 seconds turns the head by 1.6 degrees.
    if (behavior == Behavior::Rotation) At("m/head_point").Rotate({0, rotationSpeed * Time::Delta(), 0});
}

void ShootTurret::Shoot() {
    _cooldown = rateOfFire;
    Node& shot = Instantiate(*shootFab, shootPoint->Position(), shootPoint->Rotation());
    // The shot appears at the turret itself, so the pair must ignore each other or it could
    // collide with its own cannon.
    IgnoreCollision(shot.Require<Collider>(), Require<Collider>());
    fxSmoke->Show();
    Require<Animation>().Play();
}

}  // namespace merinth
