#include "engine/scene/declare.h"

namespace merinth {

/// Marks the astral tower, whose rules are just a countdown and a FarmLevel.
class LostTowerEvent : public Component {};

COMPONENT(LostTowerEvent, Component) {}

}  // namespace merinth
