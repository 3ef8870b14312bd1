#include "engine/scene/declare.h"

namespace merinth {

/// A component of the hub with no fields and no operations; it does nothing.
class SupermanPanel : public Component {};

COMPONENT(SupermanPanel, Component) {}

}  // namespace merinth
