#include "level/scripts/level_script.h"

//@includes

namespace merinth {

COMPONENT(LevelScript, Component) { type.StartRank(LevelStartRank::kRules); }

bool LevelScript::IsFirstRun() { return !Provider::Instance()->targetLevel->easyComplete; }

}  // namespace merinth
