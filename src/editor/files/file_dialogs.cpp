/*
 * Holds the two dialogs through which the user names a level to save or picks one to load. Each
 * hides itself and then passes the name to the save or load module, which does the work and
 * reports failures.
 */
#include "editor/files/editor_load_module.h"
#include "editor/files/editor_save_module.h"
#include "editor/files/level_format.h"
#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace merinth {

/// Asks for the name to save under.
class EditorSaveWindow : public EditorDialog {
public:
    void SetLevelName() { buttonSave->interactable = !inputLevelName->text.empty(); }

    void ButtonSave() {
        HideWindow();
        Editor().Require<EditorSaveModule>().SaveLocalBuild(inputLevelName->text);
    }

    Ref<InputField> inputLevelName;
    Ref<Button> buttonSave;

private:
    /// Typing names the level at once.
    void OnShow() override {
        // The field may be empty or still hold earlier text, so the button is brought into line
        // before any typing.
        SetLevelName();
        inputLevelName->Focus();
    }
};

COMPONENT(EditorSaveWindow, EditorDialog) {
    FIELDS(inputLevelName, buttonSave);
    OPERATIONS(SetLevelName, ButtonSave);
}

/// Lists the stored levels, newest first.
class EditorLoadWindow : public EditorDialog {
public:
    void UpdateWindow() {
        content->DestroyChildren();
        std::vector<Files::Entry> files = Files::List(LevelsFolder(), kLevelExtension);
        // Levels with equal write times stay in the order in which the folder listing gave them.
        std::ranges::stable_sort(files, std::greater(), &Files::Entry::writeTime);
        // The row's text is the only record of its level: LoadLevel reads the name back from it,
        // so it must stay the bare file name without extension.
        for (const Files::Entry& file : files)
            SetText(Instantiate(*loadLevelFab, content), "Name", file.path.stem().string());
        SetActive("Window/Empty", files.empty());
    }

    void LoadLevel(Ref<Node> row) {
        HideWindow();
        Editor().Require<EditorLoadModule>().LoadLocalBuild(GetText(*row, "Name"));
    }

    Ref<Node> content, loadLevelFab;

private:
    void OnShow() override {
        UpdateWindow();
        Editor().Window("ScenesWindow").HideWindow();
    }
};

COMPONENT(EditorLoadWindow, EditorDialog) {
    FIELDS(content, loadLevelFab);
    OPERATIONS(UpdateWindow, LoadLevel);
}

}  // namespace merinth
