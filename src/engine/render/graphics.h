#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace merinth {

/// Low has blob shadows; High has a shadow map and smoothed edges.
enum class Quality { Low, High };

/// How the picture is drawn: SystemOf<Graphics>().
struct Graphics : System {
    Quality quality = Quality::High;
    /// The 3D picture's share of the window's width and height; the interface is always sharp.
    float resolutionScale = 1;
    /// The window's size, kept up to date by the platform whether or not frames are drawn. Never zero.
    PixelSize screenSize{720, 1280};
};

}  // namespace merinth
