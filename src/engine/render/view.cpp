/*
 * Derives the axes, position and six clip planes of a view from its matrices once, so that testing
 * a box takes only dot products.
 */
#include "engine/render/view.h"

namespace merinth {

View::View(const Mat4& view, const Mat4& projection, int layerMask)
    : viewProjection(projection * view), layerMask(layerMask), isOrthographic(projection[3][3] != 0) {
    const Mat4 place = glm::inverse(view), rows = glm::transpose(viewProjection);
    right = place[0];
    up = place[1];
    forward = place[2];
    position = place[3];
    for (int axis = 0; axis < 3; ++axis) {
        // The planes are not normalised, since Sees looks only at the sign.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& box) const {
    const Vec3 center = box.Center(), half = box.Size() / 2.f;
    // Plane (1, 0, 0, 1) with center x -1.5 and half 0.5 gives -1.5 + 1 + 0.5 = 0, so a touching
    // box counts as seen.
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace merinth
