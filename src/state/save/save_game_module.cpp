/*
 * Builds the whole text with WriteSave before Files::Replace is called, so no half-built text
 * reaches the file.
 */
#include "state/save/save_game_module.h"

#include "engine/platform/files.h"
#include "engine/scene/declare.h"
#include "state/save/save_format.h"

namespace merinth {

COMPONENT(SaveGameModule, Component) {
    OPERATIONS(SaveGame);
}

void SaveGameModule::SaveGamePROCESS() {
    Files::Replace(SavePath(), WriteSave());
}

}  // namespace merinth
