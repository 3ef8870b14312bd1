/*
 * Declares the fields that place and size an obstacle's box.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(NavObstacle, Component) {
    FIELDS(center, size);
}

}  // namespace merinth
