#pragma once

#include "engine/render/bitmap.h"

namespace merinth {

/// A picture on the graphics card, smoothly filtered. Like all of this folder it needs a context from its making to
/// its end: make it while drawing, and keep it in a System.
class Texture {
public:
    enum class Format { Rgba, Depth };

    /// Its pixels are undefined until written.
    explicit Texture(PixelSize size, Format format = Format::Rgba);
    /// The image's top row is at v = 0.
    explicit Texture(const Bitmap& image);
    Texture(const Texture&) = delete;
    ~Texture();

    /// Writes the image with its first pixel at `corner`.
    void Write(PixelSize corner, const Bitmap& image);
    void Bind(int unit = 0) const;
    PixelSize Size() const { return size; }
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
    PixelSize size;
};

}  // namespace merinth
