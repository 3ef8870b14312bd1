#pragma once

#include "engine/core/time.h"

namespace merinth {

class Provider;

/// One point for each full six minutes, up to the maximum. Energy above it stays.
int EnergyAfter(int energy, int maximum, double secondsAway);
/// Energy and the black market's timer: all that catches up when the focus returns.
void CatchUpAfterBreak(Provider& provider, double secondsAway);
/// Brings every timer from the last save up to the clock, and starts a new day if the last login was on another date.
void CatchUpSinceSave(Provider& provider, DateTime lastLogin, DateTime lastSave);

}  // namespace merinth
