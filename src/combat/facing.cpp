#include "combat/facing.h"

#include "engine/core/time.h"

namespace merinth {

constexpr float kTurnRate = 150;

void TurnTowards(Node& character, Vec3 point) {
    const Vec3 direction = Normalized(Flat(point - character.Position()));
    if (direction == Vec3(0)) return;
    character.SetRotation(Slerp(character.Rotation(), LookRotation(direction), kTurnRate * Time::Delta()));
}

}  // namespace merinth
