/*
 * Grows a box out of points and other boxes; while nothing has been added, its centre and size
 * read as zero.
 */
#pragma once

#include <limits>

#include "engine/core/maths.h"

namespace merinth {

/// A box along the axes. It starts empty.
struct Bounds {
    // The inverted limits let the first Add take over the other box whole, and make adding an
    // empty box change nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    static Bounds Around(Vec3 center, float reach) { return {center - reach, center + reach}; }
    /// The box around this one once it is moved.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center = matrix * Vec4(Center(), 1), half = Size() / 2.f;
        Vec3 reach{0};
        // Absolute values keep negative matrix terms from shrinking the box: half sizes (1, 2, 0)
        // turned a quarter about z reach (2, 1, 0).
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
        return {center - reach, center + reach};
    }
};

}  // namespace merinth
