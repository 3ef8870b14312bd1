/*
 * Remembers the latest registered hub and editor, so that state code can reach them without
 * including their classes.
 */
#include "state/upper_floors.h"

namespace merinth {
namespace {

Ref<Component> currentHub, currentEditor;

}  // namespace

HubView* HubView::Current() {
    // A cast across from Component to HubView; it gives null when no hub is held.
    return dynamic_cast<HubView*>(currentHub.Get());
}
void HubView::Register(Component& hub) {
    currentHub = hub;
}

bool IsEditorOpen() {
    return static_cast<bool>(currentEditor);
}
void RegisterEditor(Component& editor) {
    currentEditor = editor;
}

}  // namespace merinth
