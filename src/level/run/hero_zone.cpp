#include "level/run/hero_zone.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(HeroZone, Component) {}

void HeroZone::OnTriggerEnter(Node& other) {
    if (other.tag == "Player") OnHeroEnter();
}

// The hero also leaves every zone when the scene is taken down; there is then nobody left to tell.
void HeroZone::OnTriggerExit(Node& other) {
    if (other.tag == "Player" && other.IsActiveInTree()) OnHeroExit();
}

}  // namespace merinth
