/*
 * Shows and hides editor windows around the OnShow and OnHide hooks and tints the menu button to
 * match. The main windows hide one another through TakeOver, and dialogs keep the hot keys off
 * while they are open.
 */
#include "editor/shell/editor_window.h"

#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

constexpr Color kShownTint{0.57f, 0.57f, 0.57f, 1};

}  // namespace

ENUM(EditorMode, None, LandscapeEdit, ObjectsEdit);
COMPONENT(EditorWindow, Component) {
    FIELDS(menuButton);
    OPERATIONS(ShowWindow, HideWindow, SwitchWindow);
}
COMPONENT(EditorDialog, EditorWindow) {}

void EditorWindow::ShowWindow() {
    GetNode().Show();
    if (menuButton) SetColor(*menuButton, ".", kShownTint);
    OnShow();
}

void EditorWindow::HideWindow() {
    OnHide();
    if (menuButton) SetColor(*menuButton, ".", kWhite);
    GetNode().Hide();
}

void EditorWindow::SwitchWindow() {
    GetNode().IsActiveInTree() ? HideWindow() : ShowWindow();
}

void EditorWindow::TakeOver(EditorMode mode) const {
    // A window leaves itself out by its node's name, so that name has to match its entry here.
    for (const char* name : {"LevelWindow", "LandscapeWindow", "ObjectsWindow", "ScenesWindow"})
        if (name != GetNode().name) Editor().Window(name).HideWindow();
    Editor().editorMode = mode;
    // Only object editing keeps the present selection.
    if (mode != EditorMode::ObjectsEdit) Editor().ClearSelector(true);
}

void EditorDialog::ShowWindow() {
    EditorWindow::ShowWindow();
    Editor().DisableHotkeys();
}

void EditorDialog::HideWindow() {
    EditorWindow::HideWindow();
    Editor().EnableHotkeys();
}

}  // namespace merinth
