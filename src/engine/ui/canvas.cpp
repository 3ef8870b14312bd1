/*
 * Declares the fields of Canvas, CanvasGroup and Mask, and keeps the enabled canvases listed in
 * the Interface system.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/mask.h"

namespace merinth {

ENUM(Canvas::Match, Whole, Width, Height);
COMPONENT(Canvas, Component) {
    FIELDS(reference, match, sortOrder, inWorld, faceCamera, unitsPerMetre);
}
COMPONENT(CanvasGroup, Component) {
    FIELDS(alpha, greyed, interactable, takesPointer);
}
COMPONENT(Mask, Component) {
    FIELDS(showImage);
}

// Appended whatever its `sortOrder`, so the list's own order is that of enabling.
void Canvas::OnEnable() {
    SystemOf<Interface>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(SystemOf<Interface>().canvases, this);
}

}  // namespace merinth
