/*
 * Gives LevelScript the start rank 10, behind the hero's -10, and tells a first run by the target
 * level's easyComplete flag.
 */
#include "level/scripts/level_script.h"

#include "engine/scene/declare.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/player/provider.h"

namespace merinth {

COMPONENT(LevelScript, Component) {
    type.StartRank(LevelStartRank::kRules);
}

bool LevelScript::IsFirstRun() {
    return !Provider::Instance()->targetLevel->easyComplete;
}

}  // namespace merinth
