#pragma once

#include "level/run/hero_zone.h"

namespace merinth {

/// A floor on which the hero slides.
class Ice : public HeroZone {
    void OnHeroEnter() override;
    void OnHeroExit() override;

    bool isUnderHero = false;
};

}  // namespace merinth
