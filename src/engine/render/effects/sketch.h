#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/listed.h"
#include "engine/render/view.h"

namespace merinth {

/// The unlit, see-through triangles of one picture, drawn in the order they are added.
class Sketch {
public:
    struct Vertex {
        Vec3 position;
        /// Premultiplied, so that an alpha of 0 adds light.
        Rgba8 color;
    };

    /// `glow` runs from 0, which covers what is behind, to 1, which only adds light to it.
    static Rgba8 Ink(Color color, float glow = 0) {
        const float alpha = Clamp01(color.a);
        return Rgba8::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - glow)});
    }

    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices.insert(vertices.end(), {a, b, c}); }
    /// Fills the band between two lines of as many points.
    void Band(std::span<const Vertex> one, std::span<const Vertex> other) {
        for (size_t i = 1; i < one.size(); ++i) {
            Triangle(one[i - 1], one[i], other[i]);
            Triangle(one[i - 1], other[i], other[i - 1]);
        }
    }

    std::vector<Vertex> vertices;
};

/// A component that draws itself into the sketch. It is asked only when a picture is drawn.
class Sketched : public Listed<Sketched> {
public:
    enum class Order { Shadow, Ground, Air };

    virtual Order DrawOrder() const { return Order::Air; }
    virtual void Draw(Sketch& sketch, const View& view) = 0;

    /// Multiplies its colours.
    Color tint;
};

}  // namespace merinth
