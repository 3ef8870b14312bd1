#pragma once

#include "engine/scene/node.h"

namespace merinth {

/// Turns a character towards a point without tilting it. At ordinary frame rates one call completes the turn.
void TurnTowards(Node& character, Vec3 point);

}  // namespace merinth
