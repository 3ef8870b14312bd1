/*
 * Fires shots from one post of a pair and sets off targets when a shot reaches a receiver. The
 * receiver's own pair does the triggering, which need not be the pair that fired, so pedestals can
 * be chained.
 */
#include "level/puzzles/puzzle_pedestals.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/ground_marker.h"
#include "engine/scene/declare.h"
#include "level/hazards/shot.h"

namespace merinth {

/// A pedestal's shot. Whatever it touches first stops it.
class PuzzlePedestalShootFab : public Shot {
    Vec3 Heading() const override { return GetNode().Forward(); }

    void OnTriggerEnter(Node& other) override {
        // A receiver's collider must sit directly under the node that has the PuzzlePedestals.
        if (other.tag == "PuzzlePedestalIn") other.Parent()->Require<PuzzlePedestals>().CompleteShoot();
        Burst();
    }
};

COMPONENT(PuzzlePedestalShootFab, Shot) {}

COMPONENT(PuzzlePedestals, PuzzleInteractObject) {
    FIELDS(ident, targetIdent, shootPoint, shootFab, moveSpeed, EventAfterCompleteShoot);
    OPERATIONS(Shoot, CompleteShoot, SetDistance);
}

void PuzzlePedestals::OnStart() {
    // Adds to what Start collected from `targetDoorIdent`. A door named in both lists is switched
    // twice and ends as it began.
    CreateTargetsLists(targetIdent);
    // That box is only there to be picked in the editor.
    Require<BoxCollider>().SetEnabled(false);
}

void PuzzlePedestals::Shoot() {
    Node& shot = Instantiate(*shootFab, shootPoint->Position(), shootPoint->Rotation());
    // Without this the shot could burst on the very post it leaves.
    IgnoreCollision(shot.Require<Collider>(), shootPoint->Parent()->Require<Collider>());
    shot.Require<Shot>().moveSpeed = moveSpeed;
}

float PuzzlePedestals::Distance() const {
    return GetNode().Child(0).localPosition.z;
}

void PuzzlePedestals::SetDistance(float distance) {
    GetNode().Child(0).localPosition = {0, 0, distance};
    GetNode().Child(1).localPosition = {0, 0, -distance};
    // The box spans both posts: at distance 3 they stand at z = 3 and z = -3, and it is 6 long.
    // The marker's radius is the same length, as it starts from the shooter.
    Require<BoxCollider>().size = {1, 0.8f, 2 * distance};
    if (const auto path = GetNode().Child(1).GetInChildren<GroundMarker>()) path->radius = 2 * distance;
}

}  // namespace merinth
