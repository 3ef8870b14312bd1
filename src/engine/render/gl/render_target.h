#pragma once

#include <optional>

#include "engine/render/gl/texture.h"

namespace merinth {

/// A framebuffer to draw into: colour with depth, or depth alone. Its texture has the bottom row first.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size, Texture::Format format = Texture::Format::Rgba);
    ~RenderTarget();

    /// The target in `slot`, made anew if it is missing or of another size.
    static RenderTarget& Sized(std::optional<RenderTarget>& slot, PixelSize size);

    /// Also sets the viewport.
    void Bind() const;
    /// Copies its colours, or a depth target's depths, over a whole framebuffer, which is left bound.
    void CopyTo(unsigned destination, PixelSize size) const;
    Bitmap Read() const;

    const Texture& GetTexture() const { return texture; }
    PixelSize Size() const { return texture.Size(); }
    unsigned Id() const { return id; }

private:
    Texture texture;
    unsigned id = 0, depthBuffer = 0;
};

}  // namespace merinth
