#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace merinth {

/// The ground that a player sees to be dangerous just now: red marks, and the way ahead of flying shots.
class Danger {
public:
    static Danger Now();

    bool Covers(Vec3 point) const;
    /// The nearest walkable point outside it, preferring one towards `wish`; nothing when there is none close by.
    std::optional<Vec3> WayOut(Vec3 from, Vec3 wish) const;

private:
    /// A rectangle with rounded corners; a circle has no sides.
    struct Area {
        Vec3 center, along;
        Vec2 halfSides;
        float radius;
    };

    std::vector<Area> areas;
};

}  // namespace merinth
