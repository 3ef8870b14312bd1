/*
 * Builds a frame in stages: cameras with an image of their own, then the screen's cameras into one
 * shared picture, then that picture into the target framebuffer, and the overlay last. The OpenGL
 * objects live in Device, which GetDevice creates once a context has been asked for. Portraits and
 * captures bypass the stages: they draw enlarged into a temporary target and read it back.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/passes/edge_smoother.h"
#include "engine/render/passes/scene_painter.h"

namespace merinth {
namespace {

constexpr Color kBackdrop = Color::FromRgb(0x1d1a2f);
constexpr float kSmallestScale = 0.1f;
constexpr int kCaptureSamples = 2, kPortraitSamples = 3;
constexpr int kLargestPicture = 4096;
constexpr float kPortraitMargin = 1.06f;

/// Puts the framebuffer and the viewport back at its end, for pictures that are asked for in the middle of a frame.
class KeptFramebuffer {
public:
    KeptFramebuffer() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    // Binding GL_FRAMEBUFFER sets the reading side as well, so both end up at the framebuffer that
    // was bound for drawing.
    ~KeptFramebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }

private:
    GLint framebuffer = 0, viewport[4] = {};
};

void BeginFlat() {
    for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND}) glDisable(feature);
}

void BeginOverlay() {
    BeginFlat();
    glEnable(GL_BLEND);
    // GL_ONE for the source suits colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Draws at up to `samples` times the size, and shrinks the result.
Bitmap Supersampled(PixelSize size, int samples, auto draw) {
    size = glm::clamp(size, 1, kLargestPicture);
    // A longest side of 2048 with 3 samples gets 4096 / 2048 = 2. Clamping the size first keeps
    // the quotient at 1 or more.
    samples = std::min(samples, kLargestPicture / std::max(size.x, size.y));
    // Declared before the target so that it notes the caller's binding first and restores it last,
    // after the target is gone.
    const KeptFramebuffer kept;
    const RenderTarget target(size * samples);
    draw(target);
    BeginOverlay();
    return target.Read().Shrunk(samples);
}

View PortraitView(const std::vector<PosedMesh>& meshes, const Portrait& portrait) {
    // The conjugate inverts the camera's rotation, which turns the world into the camera's axes.
    const Mat4 turn = glm::mat4_cast(glm::conjugate(Euler(portrait.pitch, 180 - portrait.yaw, portrait.roll)));
    std::vector<LitVertex> corners;
    for (const PosedMesh& mesh : meshes) mesh.AppendLit(corners, PosedMesh::kEverywhere);
    Bounds seen;
    // Measuring the turned vertices, not a turned box, gives a closer fit.
    for (const LitVertex& corner : corners) seen.Add(Vec3(turn * Vec4(corner.position, 1)));
    // Empty bounds have no usable size or centre to fit to.
    if (seen.IsEmpty()) return {turn, Mat4(1)};

    const Vec2 shape(glm::max(portrait.size, 1));
    const Vec3 size = seen.Size();
    // One factor serves both axes, so nothing is distorted, and the larger ratio wins, so all fits
    // at a zoom of 1. A model 1 wide and 2 high in a 256 by 128 image gets 2 / 128 units a pixel,
    // and with the margin a half size of 2.12 by 1.06.
    const Vec2 half = shape * std::max(size.x / shape.x, size.y / shape.y) * (kPortraitMargin / 2 / portrait.zoom);
    const Vec2 middle{seen.Center().x, Lerp(seen.min.y, seen.max.y, portrait.focus)};
    const Vec2 low = middle - half, high = middle + half;
    return {turn, glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - 1, seen.max.z + 1)};
}

}  // namespace

/// Everything that lives in the OpenGL context.
struct Renderer::Device {
    struct CameraImage {
        Ref<const Camera> camera;
        std::optional<RenderTarget> target;
    };

    void DrawCamera(const Camera& camera, const RenderTarget& target, bool isFirst);
    void DrawImages(const std::vector<Camera*>& cameras);
    void DrawPicture(unsigned framebuffer);
    void SmoothInto(unsigned framebuffer, PixelSize size);

    ScenePainter painter;
    std::optional<EdgeSmoother> smoother;
    std::optional<RenderTarget> picture, smoothed, screenshot;
    std::list<CameraImage> images;
};

void Renderer::Device::DrawCamera(const Camera& camera, const RenderTarget& target, bool isFirst) {
    const View view(camera.ViewMatrix(), camera.ProjectionMatrix(Ratio(target.Size().x, target.Size().y)),
                    camera.cullingMask);
    const Lighting lighting = camera.usesSceneLight ? Lighting::OfScene(view) : Lighting::Studio(view);
    // Shadows are limited to the first camera on the screen; images and later cameras go without.
    const bool hasShadows = SystemOf<Graphics>().quality == Quality::High && lighting.HasSun() && isFirst &&
                            camera.usesSceneLight && camera.DrawsToScreen();
    // Later cameras pass no background, so that they draw over the picture so far.
    painter.DrawScene(target, isFirst ? std::optional(camera.background) : std::nullopt, view, lighting, hasShadows);
}

void Renderer::Device::DrawImages(const std::vector<Camera*>& cameras) {
    images.remove_if([](const CameraImage& image) { return !image.camera; });
    for (const Camera* camera : cameras) {
        if (camera->DrawsToScreen()) continue;
        auto image = std::ranges::find(images, Ref(camera), &CameraImage::camera);
        if (image == images.end()) image = images.emplace(images.end());
        image->camera = camera;
        // Twice as large, so that the interface's filtering smooths its edges.
        const PixelSize size(glm::min(camera->imageSize * float{kCaptureSamples}, float{kLargestPicture}));
        DrawCamera(*camera, RenderTarget::Sized(image->target, size), true);
    }
}

void Renderer::Device::DrawPicture(unsigned framebuffer) {
    const Graphics& graphics = SystemOf<Graphics>();
    const PixelSize size = graphics.screenSize;
    std::vector<Camera*> cameras = Camera::InOrder();
    // Must precede DrawImages as well, since those cameras use the same painter.
    if (!cameras.empty()) painter.Update();
    DrawImages(cameras);
    std::erase_if(cameras, [](const Camera* camera) { return !camera->DrawsToScreen(); });

    const float scale = std::max(Clamp01(graphics.resolutionScale), kSmallestScale);
    // After the erasure `cameras[0]` is the first camera on the screen, the one that fills in the
    // background.
    for (const Camera* camera : cameras)
        DrawCamera(*camera, RenderTarget::Sized(picture, Vec2(size) * scale), camera == cameras[0]);

    // A scissor left on would clip both the clear and the copy below.
    BeginFlat();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (cameras.empty()) {
        glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (graphics.quality == Quality::High) {
        SmoothInto(framebuffer, size);
    } else {
        picture->CopyTo(framebuffer, size);
    }
    BeginOverlay();
}

void Renderer::Device::SmoothInto(unsigned framebuffer, PixelSize size) {
    if (!smoother) smoother.emplace();
    // At equal sizes this draws straight into the framebuffer and viewport that DrawPicture has
    // just bound. Otherwise the smoothing is done at the picture's own size, before it is scaled.
    if (picture->Size() == size) return smoother->Draw(picture->GetTexture());
    RenderTarget::Sized(smoothed, picture->Size()).Bind();
    smoother->Draw(picture->GetTexture());
    smoothed->CopyTo(framebuffer, size);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::Device& Renderer::GetDevice() {
    // The context has to come first, because making a Device creates OpenGL objects.
    if (needContext) needContext();
    if (!device) device = std::make_unique<Device>();
    return *device;
}

void Renderer::DrawInto(unsigned framebuffer) {
    const PixelSize size = SystemOf<Graphics>().screenSize;
    if (size.x < 1 || size.y < 1) return;
    Guarded(nullptr, [&] { GetDevice().DrawPicture(framebuffer); });
    if (drawOverlay) Guarded(nullptr, [&] { drawOverlay(size); });
}

void Renderer::DrawFrame() {
    GetDevice();
    DrawInto(0);
}

Bitmap Renderer::Screenshot() {
    const RenderTarget& target = RenderTarget::Sized(GetDevice().screenshot, SystemOf<Graphics>().screenSize);
    DrawInto(target.Id());
    Bitmap shot = target.Read();
    // Blending can leave any alpha in the target, but a screenshot should be opaque.
    for (Rgba8& pixel : shot.pixels) pixel.a = 255;
    return shot;
}

void Renderer::Finish() {
    if (device) glFinish();
}

Bitmap Renderer::DrawPortrait(const Node& model, const Portrait& portrait) {
    ScenePainter& painter = GetDevice().painter;
    // Undoes the model's own rotation, so that the portrait's angles count from its own axes.
    // Turning about the world's origin also moves the meshes, which is harmless as PortraitView
    // fits the view to wherever they land.
    const Mat4 upright = glm::mat4_cast(glm::conjugate(model.Rotation()));
    std::vector<PosedMesh> meshes;
    for (const MeshRenderer* renderer : ShownRenderers(model)) {
        PosedMesh& mesh = meshes.emplace_back(*renderer);
        mesh.matrix = upright * mesh.matrix;
    }
    return Supersampled(portrait.size, kPortraitSamples, [&](const RenderTarget& target) {
        painter.DrawMeshes(target, PortraitView(meshes, portrait), meshes);
    });
}

Bitmap Renderer::Capture(const Camera& camera, PixelSize size) {
    // A capture can be asked for outside a frame, so it brings the painter up to date itself.
    GetDevice().painter.Update();
    return Supersampled(size, kCaptureSamples,
                        [&](const RenderTarget& target) { device->DrawCamera(camera, target, true); });
}

const Texture* Renderer::PictureOf(const Camera& camera) const {
    if (!device) return nullptr;
    const auto image = std::ranges::find(device->images, Ref(&camera), &Device::CameraImage::camera);
    // Null until DrawImages has made an entry for this camera.
    return image == device->images.end() ? nullptr : &image->target->GetTexture();
}

}  // namespace merinth
