#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"

namespace merinth {

/// Flat-shaded triangles with a colour at each corner.
class Mesh {
public:
    struct Triangle {
        /// Clockwise seen from outside, so that cross(b - a, c - a) points out. The other side is not drawn.
        std::array<Vec3, 3> corners;
        Vec3 normal;
        std::array<Rgba8, 3> colors;
        /// Shows its colours whatever the light.
        bool emissive = false;
    };

    /// A triangle without area is dropped. The colours' alpha is not used: see-through things have a material.
    void Add(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors, bool emissive = false);
    void Add(Vec3 a, Vec3 b, Vec3 c, Color color, bool emissive = false) {
        Add({a, b, c}, {color, color, color}, emissive);
    }
    /// A matrix that mirrors keeps the outside out.
    void Append(const Mesh& other, const Mat4& matrix);

    const std::vector<Triangle>& Triangles() const { return triangles; }
    /// A coarser likeness that is good enough to cast its shadow; made when first asked for.
    const Mesh& Coarse() const;
    const Bounds& GetBounds() const { return bounds; }

private:
    std::vector<Triangle> triangles;
    Bounds bounds;
    mutable std::shared_ptr<const Mesh> coarse;
};

}  // namespace merinth
