#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// The rules of a special level, on the level's root. The result window calls these before it pays the tally.
class GameLevelEvent : public Component {
public:
    virtual void CompleteEvent() {}
    virtual void LoseEvent() {}
    /// Only for a won level of type Event, before CompleteEvent.
    virtual void CalculateEventReward() {}

protected:
    /// Begins play without a start skill. The quest chain is not started.
    static void SkipStartSkill();
};

}  // namespace merinth
