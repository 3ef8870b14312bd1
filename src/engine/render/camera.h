#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/listed.h"

namespace merinth {

class Texture;

/// Looks along its node's +z. Screen points are window pixels from the bottom left.
class Camera : public Listed<Camera> {
public:
    struct Ray {
        Vec3 origin, direction;

        Vec3 At(float distance) const { return origin + direction * distance; }
    };

    /// The live camera tagged "MainCamera", else the first that draws to the screen; empty when there is none.
    static Ref<Camera> Main();
    /// The live cameras in the order they draw.
    static std::vector<Camera*> InOrder();

    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point, float distance) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    /// The size of its image, or else of the window.
    Vec2 Size() const;
    bool DrawsToScreen() const { return imageSize.x < 1 || imageSize.y < 1; }

    /// What a camera with an `imageSize` drew last, bottom row first; null before its first frame.
    const Texture* Picture() const;
    /// Draws its view now, with smooth edges, whether or not it is live. A clear background stays clear.
    Bitmap Capture(PixelSize size) const;

    /// Vertical, in degrees.
    float fieldOfView = 40;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.5f;
    float farClip = 150;
    /// Cameras of a greater depth draw later, over the others.
    int depth = 0;
    /// One bit for each layer that it sees.
    int cullingMask = -1;
    /// Behind the scene, for the first camera on the screen and for one that draws an image.
    Color background = Color::FromRgb(0x1d1a2f);
    /// When set, it draws an image of this many pixels for the interface, and not to the screen.
    Vec2 imageSize{0};
    /// Off for a showcase that the scene's light and fog must not reach: it is lit from over the camera's shoulder.
    bool usesSceneLight = true;
};

}  // namespace merinth
