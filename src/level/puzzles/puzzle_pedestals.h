#pragma once

#include "level/puzzles/puzzle_interact_object.h"

namespace merinth {

/// A pair of posts: one shoots, and the shot that reaches a receiver triggers the targets of that receiver's pair.
class PuzzlePedestals : public PuzzleInteractObject {
public:
    void Shoot();
    void CompleteShoot() { Trigger(EventAfterCompleteShoot); }

    /// How far each post stands from the middle: the receiver (child 0) along +z, the shooter (child 1) along -z.
    float Distance() const;
    void SetDistance(float distance);

    std::string ident;
    /// More targets, beside those of `targetDoorIdent`.
    std::string targetIdent;
    Ref<Node> shootPoint;
    Ref<Node> shootFab;
    /// Of the shot, in units a second.
    float moveSpeed = 7;
    std::string EventAfterCompleteShoot;

private:
    void OnStart() override;
};

}  // namespace merinth
