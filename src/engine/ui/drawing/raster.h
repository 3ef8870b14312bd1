#pragma once

#include <memory>

#include "engine/render/bitmap.h"

struct _cairo;

namespace merinth {

/// A rasterised sprite or label, in Cairo's form: premultiplied ARGB words, top row first.
struct Raster {
    static constexpr int kLongestSide = 2048;

    explicit Raster(PixelSize size, std::uint32_t fill = 0) : size(size), pixels(size_t{1} * size.x * size.y, fill) {}
    explicit Raster(const Bitmap& bitmap);

    /// For drawing into the pixels.
    std::unique_ptr<_cairo, void (*)(_cairo*)> Pen();
    /// With its edge pixels repeated `border` times around it.
    Bitmap ToBitmap(int border = 0) const;

    PixelSize size;
    std::vector<std::uint32_t> pixels;
    /// Of a label: its pixels to a unit, and those around the lines that make room for the outline.
    float scale = 1;
    float margin = 0;
};

}  // namespace merinth
