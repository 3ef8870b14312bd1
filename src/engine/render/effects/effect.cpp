/*
 * Counts the time since the effect was switched on and hides or destroys its node once the limit
 * is reached; SpawnEffect puts a new copy of a named template into the world.
 */
#include "engine/render/effects/effect.h"

#include "engine/render/effects/sketch.h"
#include "engine/scene/declare.h"

namespace merinth {

ENUM(Effect::Ending, Destroy, Hide);

COMPONENT(Effect, Component) {
    FIELDS(seconds, ending);
}

void Effect::Update() {
    age += Time::Delta();
    if (age < seconds) return;
    if (ending == Ending::Hide)
        GetNode().Hide();
    else
        GetNode().Destroy();
}

Node& SpawnEffect(std::string_view name, Vec3 position, Quat rotation) {
    return Instantiate(Template(name), position, rotation);
}

}  // namespace merinth
