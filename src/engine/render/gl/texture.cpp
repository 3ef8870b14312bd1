/*
 * Owns one GL texture with a single level and fixed storage: its pixels can be rewritten, but
 * another size needs another Texture. Making and writing both go through Bind, and so leave this
 * texture bound to unit 0.
 */
#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

namespace merinth {

// Sides are raised to 1, as GL refuses storage without extent.
Texture::Texture(PixelSize size, Format format) : size(glm::max(size, 1)) {
    glGenTextures(1, &id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Rgba ? GL_RGBA8 : GL_DEPTH_COMPONENT16, Size().x, Size().y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups then give the outcome of a depth comparison, not the depth, and need a shadow
    // sampler.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::Texture(const Bitmap& image) : Texture(image.size) {
    Write({0, 0}, image);
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Write(PixelSize corner, const Bitmap& image) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace merinth
