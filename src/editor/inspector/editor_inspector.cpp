/*
 * Opens the panels that apply to the selected object, closes them again and deletes the object on
 * request. An object must be selected before the inspector is shown.
 */
#include "editor/inspector/editor_inspector.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(EditorInspectorComponent, Component) {
    OPERATIONS(UpdateComponent, CloseComponent);
}

COMPONENT(EditorInspector, Component) {
    FIELDS(objNameText, componentsContent, transformComponent);
    OPERATIONS(ShowInspector, HideInspector, ButtonDeleteObject, EnableHotKeys, DisableHotKeys);
}

void EditorInspector::ShowInspector() {
    Node& selected = *Editor().selectedGO;
    auto panels = componentsContent->ChildrenWith<EditorInspectorComponent>();
    panels.push_back(transformComponent);
    for (const auto& panel : panels) {
        // TakeFrom must come first: it binds the panel to the object, and UpdateComponent reads
        // through that binding.
        panel->GetNode().SetActive(panel->TakeFrom(selected));
        if (panel->GetNode().IsActive()) panel->UpdateComponent();
    }
    SetText(*objNameText, ".", selected.name);
    GetNode().Show();
}

void EditorInspector::HideInspector() {
    for (const auto& panel : componentsContent->ChildrenWith<EditorInspectorComponent>())
        if (panel->GetNode().IsActive()) panel->CloseComponent();
    Editor().ClearSelector(false);
    GetNode().Hide();
    // A panel hidden under the pointer may have left the hot keys disabled.
    EnableHotKeys();
}

void EditorInspector::ButtonDeleteObject() {
    // Held here so that the object can still be destroyed after the selector is cleared.
    const Ref<Node> selected = Editor().selectedGO;
    Editor().ClearSelector(true);
    if (selected) selected->Destroy();
}

}  // namespace merinth
