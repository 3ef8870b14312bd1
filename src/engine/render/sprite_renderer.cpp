/*
 * Registers SpriteRenderer and the four fields that content may set.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(SpriteRenderer, Component) {
    FIELDS(sprite, color, size, facesCamera);
}

}  // namespace merinth
