/*
 * Paints a camera's whole picture across the element's rectangle, or nothing while there is no
 * camera or it has no picture yet.
 */
#include "engine/ui/camera_image.h"

#include "engine/render/camera.h"
#include "engine/scene/declare.h"
#include "engine/ui/drawing/painter.h"

namespace merinth {

COMPONENT(CameraImage, Graphic) {
    FIELDS(camera);
}

void CameraImage::Paint(Painter& painter, const Placement& placement) const {
    const Texture* picture = camera ? camera->Picture() : nullptr;
    if (!picture) return;
    painter.Use(*picture, placement, color);
    painter.Quad(placement.rect, {{0, 0}, {1, 1}});
}

}  // namespace merinth
