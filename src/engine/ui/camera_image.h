#pragma once

#include "engine/ui/graphic.h"

namespace merinth {

class Camera;

/// Shows the picture of a camera that has an `imageSize`.
class CameraImage : public Graphic {
public:
    Ref<Camera> camera;

    void Paint(Painter& painter, const Placement& placement) const override;
};

}  // namespace merinth
