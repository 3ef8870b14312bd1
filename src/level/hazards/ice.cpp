#include "level/hazards/ice.h"

#include "combat/hero/player_controller.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Ice, HeroZone) {}

void Ice::OnHeroEnter() {
    isUnderHero = true;
    if (!PlayerController::Instance()->IceMode) PlayerController::Instance()->EnableIceMode();
}

// Sheets may be laid edge to edge; stepping from one to the next keeps the slide.
void Ice::OnHeroExit() {
    isUnderHero = false;
    const auto isStoodOn = [](const Ref<Ice>& sheet) { return sheet->isUnderHero; };
    if (std::ranges::none_of(GetNode().Parent()->ChildrenWith<Ice>(), isStoodOn))
        PlayerController::Instance()->DisableIceMode();
}

}  // namespace merinth
