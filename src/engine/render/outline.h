#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"

// Flat, closed lines. The last point joins the first.
namespace merinth {

/// Positive for an outline that runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);
/// A clockwise outline moved inward by this much.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance);
/// Splits an outline that may be concave into triangles of the same winding.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace merinth
