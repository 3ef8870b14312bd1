/*
 * Decides whether the hub's special events can be offered and entered. The records hold limits and
 * opponents, while the player's progress and tokens are read from Provider, so the answers change
 * without any update here. For the arena, being available and being able to start are separate
 * questions: the first looks at progress and the building, the second at attack tokens.
 */
#include "state/events/bd_level_event.h"

#include "engine/scene/declare.h"
#include "state/common.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"

namespace merinth {

COMPONENT(BdLevelEvent, Component) {}
COMPONENT(BdCemeteryEvent, BdLevelEvent) {}
COMPONENT(BdGladiatorEvent, BdLevelEvent) {
    FIELDS(arenaLevel1_EnemiesMax, arenaLevel2_EnemiesMax);
}

RECORD(GladiatorReward) {
    FIELDS(item, count, grade);
}
COMPONENT(GladiatorEnemy, Component) {
    FIELDS(enemyObject, enemyScale, enemyName, hp, power, defence, minionObject, minionHp, minionPower, minionDefence,
           rewards);
}

bool BdCemeteryEvent::Available() const {
    // Compares by identity, so a contract is blocked by an open entry that refers to this very
    // record.
    return std::ranges::none_of(Provider::Instance()->activeEvents,
                                [this](const ActiveEvent& open) { return open.Event.Get() == this; });
}

bool BdGladiatorEvent::Available() const {
    const int buildingLevel = VillageEngine::Instance()->GetBuildingLevel("arena");
    // With limits of 6 and 12, a player whose gladiatorEnemy is 6 has to wait at building level 0
    // and can go on from level 1. A negative building level closes the arena.
    const int opened = buildingLevel > 0 ? arenaLevel2_EnemiesMax : arenaLevel1_EnemiesMax;
    return buildingLevel >= 0 && !EventFullComplete() && Provider::Instance()->gladiatorEnemy < opened;
}

bool BdGladiatorEvent::CanStart() const {
    return Provider::Instance()->gladiatorAttackTokens > 0;
}
bool BdGladiatorEvent::EventFullComplete() const {
    return Provider::Instance()->gladiatorEnemy >= GetNode().ChildCount();
}

std::string BdGladiatorEvent::GetLeftRestoreTokenTimeText() const {
    return HoursAndMinutesText(Provider::Instance()->timeToGladiatorTokenRestore);
}

GladiatorEnemy& BdGladiatorEvent::Opponent(int index) const {
    // The clamp keeps the arena showing its last opponent once all are beaten. The node needs at
    // least one child, as an empty one would give index -1.
    return GetNode().Child(std::min(index, GetNode().ChildCount() - 1)).Require<GladiatorEnemy>();
}

}  // namespace merinth
