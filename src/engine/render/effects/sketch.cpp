/*
 * Declares the base of all drawn effects, whose tint is a field.
 */
#include "engine/render/effects/sketch.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Sketched, Component) {
    FIELDS(tint);
}

}  // namespace merinth
