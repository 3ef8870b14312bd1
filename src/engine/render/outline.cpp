/*
 * Works on closed outlines by the sign of cross products. SignedArea finds which way an outline
 * runs, Triangulate uses that to cut ears off either winding, and Inset shifts each corner along
 * its mitre.
 */
#include "engine/render/outline.h"

#include <numeric>

namespace merinth {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    // Limits the mitre at spikes. The divisor would be 2 on a straight run and 0 where the line
    // turns right back, so this also prevents a division by zero.
    constexpr float kSharpestCorner = 0.25f;
    const size_t count = outline.size();
    std::vector<Vec2> inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = Normalized(outline[(i + 1) % count] - outline[i]);
        const Vec2 along = (before + after) / std::max(1 + glm::dot(before, after), kSharpestCorner);
        // A quarter turn to the right, which is inward on a clockwise outline. At the corner (1,
        // 1), with before (1, 0) and after (0, -1), along is (1, -1), and a distance of 0.1 gives
        // (0.9, 0.9).
        inset.push_back(outline[i] + Vec2(along.y, -along.x) * distance);
    }
    return inset;
}

float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    const float winding = SignedArea(outline) < 0 ? -1 : 1;
    const auto isLeftOf = [&](int from, int to, int point) {
        // Zero counts as left, so another point on an ear's border blocks that ear, while a corner
        // on a straight line can itself be one.
        return Cross(outline[to] - outline[from], outline[point] - outline[from]) * winding >= 0;
    };
    // Indexes of the points not yet cut off. Each round removes one, so 5 points give 3 triangles
    // and fewer than 3 give none.
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const auto isInside = [&](int point) {
            return !std::ranges::count(corner, point) && isLeftOf(corner[0], corner[1], point) &&
                   isLeftOf(corner[1], corner[2], point) && isLeftOf(corner[2], corner[0], point);
        };
        return isLeftOf(corner[0], corner[1], corner[2]) && std::ranges::none_of(left, isInside);
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; then the last corner is cut.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace merinth
