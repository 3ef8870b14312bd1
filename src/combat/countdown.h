#pragma once

#include "engine/core/time.h"

namespace merinth {

/// Takes this frame off a timer that is still running.
inline void CountDown(float& seconds) {
    if (seconds > 0) seconds -= Time::Delta();
}

/// Counts down, and answers whether the time is up.
inline bool RunsOut(float& seconds) {
    CountDown(seconds);
    return seconds <= 0;
}

/// Counts down; when the time is up, starts the next period and answers true.
inline bool ComesRound(float& seconds, float period) {
    if (!RunsOut(seconds)) return false;
    seconds = period;
    return true;
}

}  // namespace merinth
