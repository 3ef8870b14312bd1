/*
 * Declares the fields of lights and atmospheres, and finds or makes the current atmosphere.
 */
#include "engine/render/light.h"

#include "engine/scene/declare.h"

namespace merinth {

ENUM(Light::Kind, Sun, Glow);

COMPONENT(Light, Component) {
    FIELDS(kind, color, intensity, range, flicker);
}

COMPONENT(Atmosphere, Component) {
    FIELDS(ambient, fogColor, fogStart, fogEnd);
}

// Takes the last on the list, which need not be the newest once one was disabled.
Atmosphere& Atmosphere::Current() {
    return AllLive().empty() ? Node::Create("Atmosphere").Add<Atmosphere>() : *AllLive().back();
}

}  // namespace merinth
