/*
 * Hands a sub-scene to the dialog and shows it; the scene must be set first because OnShow builds
 * the rows from it.
 */
#include "editor/scenes/scene_list_dialog.h"

#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(SceneListDialog, EditorDialog) {
    FIELDS(content, scene);
    OPERATIONS(UpdateWindow);
}

void SceneListDialog::ShowFor(GameScene& edited) {
    scene = edited;
    ShowWindow();
}

void SceneListDialog::OnShow() {
    UpdateWindow();
    Editor().ClearSelector(true);
}

}  // namespace merinth
