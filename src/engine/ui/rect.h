#pragma once

#include "engine/core/maths.h"

namespace merinth {

/// An upright rectangle, from its lesser to its greater corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at these fractions of its width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Margins are left, top, right, bottom, with y up.
    Rect Inset(Vec4 margins) const { return {min + Vec2(margins.x, margins.w), max - Vec2(margins.z, margins.y)}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace merinth
