#pragma once

#include "engine/scene/node.h"

namespace merinth {

class Door;
class PuzzlePedestals;
class ShootTurret;
class SwordTurret;

/// What a lever, plate, lock or pedestal moves: its siblings, named by their idents.
struct PuzzleTargets {
    /// Appends the trigger's siblings whose ident is among `idents`, which are joined by "-". An ident named twice
    /// gives its objects twice, and the empty ident matches objects that have none.
    void Collect(const Node& trigger, std::string_view idents);

    void SwitchDoors() const;
    void FirePedestals() const;
    void SwitchTurrets() const;

    std::vector<Ref<Door>> doors;
    std::vector<Ref<PuzzlePedestals>> pedestals;
    std::vector<Ref<ShootTurret>> turrets;
    std::vector<Ref<SwordTurret>> swordTurrets;
};

}  // namespace merinth
