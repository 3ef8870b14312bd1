#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Level;

/// Reports the start of the current scene's level, and marks it as being played.
void ReportLevelStart(const Level& level);
/// Stores what the next start of the game reports if this run never ends.
void StoreUnfinishedLevel(const Level& level);
void ReportLevelFinish(const Level& level, const std::string& result);

}  // namespace merinth
