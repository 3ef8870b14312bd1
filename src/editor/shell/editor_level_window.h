#pragma once

#include "editor/shell/editor_window.h"
#include "engine/ui/input_field.h"

namespace merinth {

/// Holds the level's two display names.
class EditorLevelWindow : public EditorWindow {
public:
    Ref<InputField> ruNameInput, enNameInput;

private:
    void OnShow() override { TakeOver(EditorMode::None); }
};

}  // namespace merinth
