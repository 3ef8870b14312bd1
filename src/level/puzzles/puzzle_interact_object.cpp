/*
 * Collects the targets when play starts and sets them off together, for the triggers built on this
 * class.
 */
#include "level/puzzles/puzzle_interact_object.h"

#include "engine/scene/declare.h"
#include "level/run/level.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(PuzzleInteractObject, HeroZone) {
    FIELDS(targetDoorIdent);
}

void PuzzleInteractObject::Start() {
    if (IsEditorOpen()) return;
    CreateTargetsLists(targetDoorIdent);
    // Comes after the collecting, so that derived classes can add to finished lists. They override
    // OnStart because Start is final.
    OnStart();
}

void PuzzleInteractObject::Trigger(std::string_view event) const {
    targets.SwitchDoors();
    targets.FirePedestals();
    targets.SwitchTurrets();
    Level::Instance()->SendEvent(event);
}

}  // namespace merinth
