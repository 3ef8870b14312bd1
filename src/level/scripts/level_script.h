#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// One level's own script, on its root. Its operations answer the named events of quests, triggers and clips.
class LevelScript : public Component {
protected:
    /// Tutorials show until the level has been won on Easy.
    static bool IsFirstRun();
};

}  // namespace merinth
