#pragma once

#include "engine/scene/node.h"

namespace merinth {

/// A way of this length or less is no way to turn or walk.
constexpr float kShortestWay = 1e-5f;

/// Turns a character towards a point without tilting it. At ordinary frame rates one call completes the turn.
void TurnTowards(Node& character, Vec3 point);

}  // namespace merinth
