/*
 * Registers the level window with its two name inputs.
 */
#include "editor/shell/editor_level_window.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(EditorLevelWindow, EditorWindow) {
    FIELDS(ruNameInput, enNameInput);
}

}  // namespace merinth
