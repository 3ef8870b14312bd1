#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/ref.h"

namespace merinth {

class Watch;

/// The ground that a player sees to be dangerous just now: red marks, and the way ahead of flying shots.
class Danger {
public:
    /// All of it, or only the warnings that `watch` has noticed.
    static Danger Now(const Watch* watch = nullptr);

    bool Covers(Vec3 point) const;
    /// The nearest walkable point outside it, preferring one towards `wish`; nothing when there is none close by.
    std::optional<Vec3> WayOut(Vec3 from, Vec3 wish) const;

private:
    friend class Watch;

    /// A rectangle with rounded corners; a circle has no sides.
    struct Area {
        Vec3 center, along;
        Vec2 halfSides;
        float radius;
        /// The mark or the shot that it warns of.
        const Object* warning;
    };

    std::vector<Area> areas;
};

/// Since when each warning has been in view, so that a warning is noticed only a reaction time after it begins.
class Watch {
public:
    explicit Watch(double reaction) : reaction(reaction) {}

    /// Once a frame: it sees what has begun since the last look and forgets what has ended.
    void Look();
    bool HasNoticed(const Object& warning) const;

private:
    struct Sighting {
        Handle warning;
        double since;
    };

    const double reaction;
    std::vector<Sighting> sightings;
};

}  // namespace merinth
