/*
 * Looks up a trigger's targets by ident among the children of its parent, then acts on them by
 * kind. Collect has to run before the other methods, which work through the lists in the order
 * found and do nothing when they are empty.
 */
#include "level/puzzles/puzzle_targets.h"

#include "engine/core/text.h"
#include "level/hazards/shoot_turret.h"
#include "level/hazards/sword_turret.h"
#include "level/puzzles/door.h"
#include "level/puzzles/puzzle_pedestals.h"

namespace merinth {
namespace {

// Works for any component type with an `ident` field.
template <class T>
void CollectKind(std::vector<Ref<T>>& list, const Node& holder, std::string_view ident) {
    for (const Ref<T>& candidate : holder.ChildrenWith<T>())
        if (candidate->ident == ident) list.push_back(candidate);
}

}  // namespace

void PuzzleTargets::Collect(const Node& trigger, std::string_view idents) {
    const Node& holder = *trigger.Parent();
    // "a-b" looks for "a" and then "b", so an ident that itself contains "-" is never matched. The
    // lists are not cleared first, which lets a caller collect from several strings.
    for (const std::string& ident : Split(idents, '-')) {
        CollectKind(doors, holder, ident);
        CollectKind(pedestals, holder, ident);
        CollectKind(turrets, holder, ident);
        CollectKind(swordTurrets, holder, ident);
    }
}

void PuzzleTargets::SwitchDoors() const {
    for (const auto& door : doors) door->SwitchOpened();
}

void PuzzleTargets::FirePedestals() const {
    for (const auto& pedestal : pedestals) pedestal->Shoot();
}

void PuzzleTargets::SwitchTurrets() const {
    // Each turret is flipped from its own state, so a group that starts mixed stays mixed.
    for (const auto& turret : turrets) turret->work = !turret->work;
    for (const auto& turret : swordTurrets) turret->SetWork(!turret->work);
}

}  // namespace merinth
