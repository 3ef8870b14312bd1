#pragma once

#include "engine/render/effects/sketch.h"

namespace merinth {

/// A ribbon that its node leaves behind, thinning and fading.
class Trail : public Sketched {
public:
    /// Forgets the way so far, as after a jump to another place.
    void Clear() { points.clear(); }
    void Draw(Sketch& sketch, const View& view) override;

    Color color;
    float width = 0.15f;
    float seconds = 0.2f;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float glow = 0.4f;

private:
    struct Point {
        Vec3 place;
        double time;
    };

    void LateUpdate() override;

    std::vector<Point> points;
};

}  // namespace merinth
