#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "level/shrines/level_roulette_reward.h"

namespace merinth {

/// Turns a prize wheel from a random speed down to rest, in about three seconds. It ends once the wheel's
/// RouletteArrow has seen it at rest.
Routine SpinWheel(Ref<Node> wheel);

/// The sector under the pointer, which stands at the top. The sectors are equal, and run clockwise from sector 0,
/// whose middle is at the top while the wheel is not turned.
int SectorUnderPointer(const Node& wheel, int sectorCount);

/// Fills the labels, which are named by their sector's index.
void ShowWheelSectors(const Node& labels, const std::vector<LevelRouletteReward>& sectors);
/// Fills and opens the prize window.
void ShowWheelPrize(Node& window, const LevelRouletteReward& prize);
/// Advances the daily task and the achievement.
void CountWheelSpin();

}  // namespace merinth
