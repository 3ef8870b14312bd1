/*
 * Declares the water component together with its five fields.
 */
#include "engine/render/ground/water.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Water, Component) {
    FIELDS(size, shallow, deep, foam, waves);
}

}  // namespace merinth
