#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace merinth {

class Camera;
class Texture;

/// How a model is posed for its icon. It is fitted to the image, on a clear background.
struct Portrait {
    PixelSize size{256, 256};
    /// Degrees. At a yaw of 0 the model's front, its +z, is seen head on; a positive pitch looks down on it.
    float yaw = 25;
    float pitch = 15;
    float roll = 0;
    /// Above 1 crops it.
    float zoom = 1;
    /// What is in the middle of the image, from 0 at the model's bottom to 1 at its top.
    float focus = 0.5f;
};

/// Draws the world: SystemOf<Renderer>(). It touches OpenGL only once something is drawn; the context must then stay
/// until the World is gone.
class Renderer : public System {
public:
    Renderer();
    ~Renderer() override;

    /// Draws every camera and then the overlay into the window's framebuffer, at Graphics::screenSize.
    void DrawFrame();
    /// The same frame as an image. The window's framebuffer is not used, so it may have any size.
    Bitmap Screenshot();
    /// Waits until all that was asked for has been drawn.
    void Finish();

    /// A template, or any other tree, in a light of its own. Like Capture, it keeps the bound framebuffer and the
    /// viewport but no other OpenGL state.
    Bitmap DrawPortrait(const Node& model, const Portrait& portrait = {});
    Bitmap Capture(const Camera& camera, PixelSize size);
    const Texture* PictureOf(const Camera& camera) const;

    /// Set by the platform: makes a context current, if none is yet. Called before anything is drawn.
    std::function<void()> needContext;
    /// Set by the interface: draws over the finished 3D picture. The framebuffer and a viewport of this size are
    /// bound; depth test, culling and scissor are off; blending is on, for premultiplied alpha.
    std::function<void(PixelSize)> drawOverlay;
    /// Set by the interface: the pixels of a sprite, for SpriteRenderer and materials.
    std::function<Bitmap(const std::string& sprite, PixelSize)> drawSprite;

private:
    struct Device;

    Device& GetDevice();
    void DrawInto(unsigned framebuffer);

    std::unique_ptr<Device> device;
};

}  // namespace merinth
