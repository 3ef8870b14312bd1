#include "combat/facing.h"

#include "engine/core/time.h"

namespace merinth {

constexpr float kTurnRate = 150;

void TurnTowards(Node& character, Vec3 point) {
    // Measured whole before it is laid flat, so that only a point a hair's breadth away counts as no way.
    const Vec3 direction = Flat(Normalized(point - character.Position(), kShortestWay));
    if (Normalized(direction) == Vec3(0)) return;
    character.SetRotation(Slerp(character.Rotation(), LookRotation(direction), kTurnRate * Time::Delta()));
}

}  // namespace merinth
