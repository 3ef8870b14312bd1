/*
 * Turns the node each frame by its rate times the frame's length, so the speed does not depend on
 * the frame rate.
 */
#include "toolkit/behaviours/auto_rotate_object.h"

#include "engine/scene/declare.h"

namespace merinth {

ENUM(AutoRotateObject::Space, World, Self);

COMPONENT(AutoRotateObject, Component) {
    FIELDS(offset, relative);
}

void AutoRotateObject::Update() {
    Node& node = GetNode();
    const Vec3 turn = offset * Time::Delta();
    // A turn about the world's axes multiplies from the left; normalizing stops rounding errors
    // from building up.
    if (relative == Space::Self)
        node.Rotate(turn);
    else
        node.SetRotation(glm::normalize(Euler(turn) * node.Rotation()));
}

}  // namespace merinth
