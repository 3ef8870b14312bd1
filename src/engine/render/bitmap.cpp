/*
 * Shrinks a bitmap by averaging square blocks of pixels, and encodes one as a PNG in memory
 * through cairo.
 */
#include "engine/render/bitmap.h"

#include <cairo.h>

#include "engine/core/log.h"

namespace merinth {

Bitmap Bitmap::Shrunk(int factor) const {
    // The division drops any remainder: 5 pixels wide with a factor of 2 gives 2, and the last
    // column is not read. The factor must be at least 1.
    Bitmap small(size / factor);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            glm::ivec4 sum{0};
            for (int i = 0; i < factor * factor; ++i) {
                // One counter walks the block row by row: with a factor of 2, i = 3 is the pixel
                // at offset (1, 1).
                const Rgba8 pixel = At(x * factor + i % factor, y * factor + i / factor);
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
            // The integer division rounds down, so 255, 255, 255 and 254 average to 254.
            const glm::u8vec4 mean(sum / (factor * factor));
            small.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return small;
}

std::string Bitmap::EncodePng() const {
    std::vector<std::uint32_t> words;
    words.reserve(pixels.size());
    // Cairo's ARGB32 is a 32-bit word with alpha on top and colours already multiplied by it, so
    // no colour may exceed alpha. A red of 200 with an alpha of 128 is cut to 128.
    for (const auto [r, g, b, a] : pixels)
        words.push_back(std::uint32_t{a} << 24 | std::min(r, a) << 16 | std::min(g, a) << 8 | std::min(b, a));

    // The surface borrows the words without copying them, so they must outlive it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &file);
    // Destroyed before the status is checked, so that the throw does not leak it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw Failure("cannot make a PNG: {}", cairo_status_to_string(status));
    return file;
}

}  // namespace merinth
