#pragma once

#include <vector>

#include "engine/render/bounds.h"

namespace merinth {

/// A closed shape without colour.
struct Shell {
    using Loop = std::vector<Vec3>;

    /// The skin over loops of equally many points, closed at both ends unless `hasCaps` is off.
    static Shell Loft(const std::vector<Loop>& loops, bool hasCaps = true);

    Bounds GetBounds() const;
    /// Turns all faces over if they point inward.
    void FaceOutward();
    void MovePoints(auto move) {
        for (Loop& face : faces)
            for (Vec3& point : face) point = move(point);
    }

    /// Each is convex, and gets one shade.
    std::vector<Loop> faces;
};

}  // namespace merinth
