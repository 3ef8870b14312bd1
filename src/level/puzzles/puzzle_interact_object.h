#pragma once

#include "level/puzzles/puzzle_targets.h"
#include "level/run/hero_zone.h"

namespace merinth {

/// The base of plates, key locks and pedestals: a trigger that names its targets.
class PuzzleInteractObject : public HeroZone {
public:
    void CreateTargetsLists(const std::string& targetIdent) { targets.Collect(GetNode(), targetIdent); }

    /// Idents of siblings, joined by "-".
    std::string targetDoorIdent;

protected:
    virtual void OnStart() {}
    /// Switches the doors, fires the pedestals, switches the turrets, and then sends the named event, if any.
    void Trigger(std::string_view event = {}) const;

    PuzzleTargets targets;

private:
    void Start() final;
};

}  // namespace merinth
