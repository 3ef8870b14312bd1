#pragma once

#include "engine/core/random.h"

namespace merinth {

/// From 0 to 1, and always the same for a point and a purpose.
inline float Chance(glm::ivec2 point, int purpose) {
    return Rng(Rng(point.x * 73856093LL ^ point.y * 19349663LL).Next() + purpose).Value();
}

/// Smooth hills from 0 to 1, about a unit apart.
inline float Noise(Vec2 at) {
    const glm::ivec2 cell(glm::floor(at));
    const Vec2 t = glm::smoothstep(0.f, 1.f, at - Vec2(cell));
    const auto corner = [&](int x, int y) { return Chance(cell + glm::ivec2(x, y), 0); };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

}  // namespace merinth
