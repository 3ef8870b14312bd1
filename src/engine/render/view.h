#pragma once

#include <array>

#include "engine/render/bounds.h"

namespace merinth {

/// Where one picture is seen from.
struct View {
    View(const Mat4& view, const Mat4& projection, int layerMask = -1);

    bool Sees(const Bounds& box) const;
    bool SeesLayer(int layer) const { return layerMask >> (layer & 31) & 1; }
    /// The eye as a point or, when the view is orthographic, as a direction (w is 0).
    Vec4 Eye() const { return isOrthographic ? Vec4(-forward, 0) : Vec4(position, 1); }
    float DistanceTo(Vec3 point) const { return glm::dot(point - position, forward); }

    Mat4 viewProjection;
    Vec3 position, right, up, forward;
    int layerMask;
    bool isOrthographic;
    std::array<Vec4, 6> planes;
};

}  // namespace merinth
