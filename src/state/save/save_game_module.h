#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Writes the whole of the player's state. The game saves after each change that must last.
class SaveGameModule : public Component, public Singleton<SaveGameModule, WhenAbsent::Quiet> {
public:
    void SaveGame() { SaveGamePROCESS(); }
    /// A failure is logged, and leaves the old file whole.
    void SaveGamePROCESS();
};

}  // namespace merinth
