/*
 * Judges for each main quest whether its target exists and lies within range, by looking the
 * target up in the catalogue, the village or the enemy templates.
 */
#include "combat/enemies/enemy.h"
#include "engine/scene/world.h"
#include "playtest/commands/check.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/events/bd_level_event.h"
#include "state/goals/global_main_quests.h"
#include "state/idents.h"
#include "state/village/village_engine.h"

namespace merinth {
namespace {

bool CanBeFinished(const GlobalMainQuest& quest) {
    using enum GlobalMainQuest::QuestType;
    const BD& catalogue = *BD::Instance();
    // May be null when the quest names no building; only the building case reads it, and it tests
    // for null first.
    const auto* building = FindByIdent(VillageEngine::Instance()->villageBuildings, quest.targetVillageBuildingIdent);
    switch (quest.questType) {
        case KillEnemy: return Template(quest.targetEnemy).Require<Enemy>().ident == quest.targetEnemy;
        case CompleteGameLevel: return static_cast<bool>(catalogue.GetGameLevel(quest.targetGameLevel));
        // The target must be below levelCount: with 5 levels a target of 4 passes and one of 5 is
        // reported.
        case CompleteVillageBuilding: return building && quest.targetVillageBuildingLevel < building->levelCount;
        case DefeatArenaEnemy: return quest.targetArenaEnemy < catalogue.gladiatorEventBD->GetNode().ChildCount();
        // These two kinds are reported whatever their target; kinds not listed here pass
        // unchecked.
        case ItemCraft:
        case Custom: return false;
        default: return true;
    }
}

}  // namespace

// Quests name their targets by text, and one that cannot be finished stops the whole chain.
CONTENT_CHECK("quests") {
    session.Frame();
    for (const GlobalMainQuest& quest : GlobalMainQuests::Instance()->questsList)
        if (!CanBeFinished(quest)) problems.push_back(fmt::format("the main quest {} cannot be finished", quest.ident));
}

}  // namespace merinth
