#pragma once

#include "level/puzzles/puzzle_targets.h"
#include "level/run/hero_zone.h"

namespace merinth {

/// Each pull, either way, switches its doors and fires its pedestals and turrets once.
class Lever : public HeroZone {
public:
    void Interact();

    /// Idents of siblings, joined by "-".
    std::string targetDoorIdent;
    bool pushed = false;

private:
    void Start() override;
    void OnHeroEnter() override;
    void OnHeroExit() override;

    PuzzleTargets targets;
};

}  // namespace merinth
