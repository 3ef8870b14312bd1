#pragma once

#include "level/run/hero_zone.h"

namespace merinth {

/// A shrine that offers its bonus once.
class Obelisk : public HeroZone {
public:
    /// Only Attack and RecoverAstralShield have a bonus.
    enum class Type { Attack, Defense, RecoverHealth, RecoverAstralShield };

    void PlayUseEffect();

    Type type = Type::Attack;
    bool _used = false;

private:
    void OnHeroEnter() override;
};

}  // namespace merinth
