#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Restores the player's state once, at start, and brings its timers up to the present.
class LoadGameModule : public Component, public Singleton<LoadGameModule, WhenAbsent::Quiet> {
public:
    bool HaveSaveFile() const;
    /// An invalid or unreadable file changes nothing: it is kept under another name, and false is returned.
    bool LoadGame();
};

}  // namespace merinth
