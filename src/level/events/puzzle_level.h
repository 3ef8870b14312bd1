#pragma once

#include "level/events/game_level_event.h"

namespace merinth {

/// A level without fights: it offers no start skill, and one win completes every difficulty.
class PuzzleLevel : public GameLevelEvent {
public:
    void CompleteEvent() override;

private:
    void Start() override;
};

}  // namespace merinth
