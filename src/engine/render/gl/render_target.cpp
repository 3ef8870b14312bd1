/*
 * Wraps a framebuffer around a texture that receives either colour or depth. A colour target gets
 * a depth renderbuffer too, and a non-zero `depthBuffer` is what later tells the two kinds apart.
 * Making, binding, copying and reading all change the framebuffer binding, so a caller must bind
 * its own target again afterwards.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

namespace merinth {

RenderTarget::RenderTarget(PixelSize size, Texture::Format format) : texture(size, format) {
    const bool hasColor = format == Texture::Format::Rgba;
    glGenFramebuffers(1, &id);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, hasColor ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           texture.Id(), 0);
    // A depth target is complete here, and its `depthBuffer` stays 0.
    if (!hasColor) return;
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, Size().x, Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &id);
    // GL ignores the name 0, so this also suits a depth target.
    glDeleteRenderbuffers(1, &depthBuffer);
}

RenderTarget& RenderTarget::Sized(std::optional<RenderTarget>& slot, PixelSize size) {
    // The texture holds its sides to at least 1, so the wanted size is held likewise. Otherwise a
    // request for 0 by 300 would never equal the 1 by 300 made for it, and the target would be
    // remade at each call.
    if (!slot || slot->Size() != glm::max(size, 1)) slot.emplace(size);
    return *slot;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::CopyTo(unsigned destination, PixelSize size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, size.x, size.y,
                      depthBuffer ? GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT, size == Size() ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, size.x, size.y);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(Size());
    const auto [width, height] = std::pair(Size().x, Size().y);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL reads the bottom row first, so rows are swapped end for end. Of 5 rows, 0 and 4 then 1
    // and 3 change places, and 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    return bitmap;
}

}  // namespace merinth
