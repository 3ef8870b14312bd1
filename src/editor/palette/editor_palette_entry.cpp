/*
 * Fills a palette button from a template, and on a click passes the template and the button itself
 * to EditorObjectsWindow; Offer must run before Click, which dereferences `go`.
 */
#include "editor/palette/editor_palette_entry.h"

#include "editor/palette/editor_objects_window.h"
#include "engine/scene/declare.h"
#include "engine/ui/drawing/model_sprite.h"

namespace merinth {

COMPONENT(EditorPaletteEntry, Component) {
    FIELDS(go, category, iconImage, nameText);
    OPERATIONS(Click);
}

void EditorPaletteEntry::Offer(Node& original, ObjectCategory itsCategory) {
    go = original;
    category = itsCategory;
    GetNode().name = nameText->text = original.name;
    iconImage->sprite = PictureOfTemplate(original.name);
}

void EditorPaletteEntry::Click() {
    EditorObjectsWindow::Instance()->SetBrush(*go, *this);
}

}  // namespace merinth
