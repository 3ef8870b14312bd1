#pragma once

#include "editor/inspector/editor_inspector_component.h"

namespace merinth {

/// Shows the selected object's place, and a panel for each of its components that can be set.
class EditorInspector : public Widget {
public:
    void ShowInspector();
    void HideInspector();
    void ButtonDeleteObject();
    void EnableHotKeys() { Editor().EnableHotkeys(); }
    void DisableHotKeys() { Editor().DisableHotkeys(); }

    Ref<Node> objNameText, componentsContent;
    Ref<EditorInspectorComponent> transformComponent;
};

}  // namespace merinth
