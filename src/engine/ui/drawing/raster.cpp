/*
 * Converts between Cairo's 32-bit words and the engine's bitmaps, and opens a Cairo context on a
 * raster's own memory. Channels change places but keep their values.
 */
#include "engine/ui/drawing/raster.h"

#include <cairo.h>

namespace merinth {

Raster::Raster(const Bitmap& bitmap) : Raster(bitmap.size) {
    std::ranges::transform(bitmap.pixels, pixels.begin(),
                           [](Rgba8 pixel) { return pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b; });
}

std::unique_ptr<cairo_t, void (*)(cairo_t*)> Raster::Pen() {
    // The surface borrows the vector's memory, so the raster must outlive the pen and keep its
    // pixels where they are.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* pen = cairo_create(surface);
    // The context holds a reference of its own, which keeps the surface until the pen goes.
    cairo_surface_destroy(surface);
    return {pen, cairo_destroy};
}

Bitmap Raster::ToBitmap(int border) const {
    Bitmap bitmap(size + 2 * border);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // With a border of 1, rows 0 and 1 of the bitmap both read row 0.
        const std::uint32_t* row = &pixels[size_t{1} * std::clamp(y - border, 0, size.y - 1) * size.x];
        for (int x = 0; x < bitmap.size.x; ++x) {
            const std::uint32_t word = row[std::clamp(x - border, 0, size.x - 1)];
            const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
            bitmap.At(x, y) = {byte(16), byte(8), byte(0), byte(24)};
        }
    }
    return bitmap;
}

}  // namespace merinth
