#pragma once

namespace merinth {

class LevelBD;

/// Opens the energy pop-up when the player has less than this.
bool RequireEnergy(int needed);
/// Leaves the hub for the level, spending the energy. The caller has set the difficulty. Nothing is saved.
void LaunchLevel(LevelBD& level, int energyCost, int eventLevelIndex = 0);

}  // namespace merinth
