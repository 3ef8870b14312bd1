#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace merinth {

/// A width and a height in pixels.
using PixelSize = glm::ivec2;

/// A colour in four bytes.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba8 From(Color color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Rgba8&) const = default;
};

/// Pixels with premultiplied alpha, top row first.
struct Bitmap {
    PixelSize size{0};
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    explicit Bitmap(PixelSize size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Rgba8& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    /// Each square of `factor` by `factor` pixels averaged into one.
    Bitmap Shrunk(int factor) const;
    /// The bytes of a PNG file. Throws a Failure for an image without pixels.
    std::string EncodePng() const;
};

}  // namespace merinth
