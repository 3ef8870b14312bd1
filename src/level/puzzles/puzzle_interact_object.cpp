#include "level/puzzles/puzzle_interact_object.h"

//@includes

namespace merinth {

COMPONENT(PuzzleInteractObject, HeroZone) { FIELDS(targetDoorIdent); }

void PuzzleInteractObject::Start() {
    if (IsEditorOpen()) return;
    CreateTargetsLists(targetDoorIdent);
    OnStart();
}

void PuzzleInteractObject::Trigger(std::string_view event) const {
    targets.SwitchDoors();
    targets.FirePedestals();
    targets.SwitchTurrets();
    Level::Instance()->SendEvent(event);
}

}  // namespace merinth
