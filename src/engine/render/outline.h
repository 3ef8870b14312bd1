#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/scene/content.h"

// Flat, closed lines. The last point joins the first.
namespace merinth {

/// Reads an attribute such as "0 0, 1 2". Throws a ContentError.
template <class Point>
std::vector<Point> ReadPoints(const Element& element, std::string_view attribute, size_t least) {
    std::vector<Point> points;
    for (const std::string& text : Split(element[attribute], ',')) {
        if (Trim(text).empty()) continue;
        const std::optional<Point> point = FromText<Point>(Trim(text));
        if (!point || std::ssize(Words(text)) != Point::length())
            throw ContentError(element, "{}: \"{}\" is not {} numbers", attribute, Trim(text), Point::length());
        points.push_back(*point);
    }
    if (points.size() < least) throw ContentError(element, "{} needs at least {} points", attribute, least);
    return points;
}

/// Positive for an outline that runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);
/// A clockwise outline moved inward by this much.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance);
/// Splits an outline that may be concave into triangles of the same winding.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace merinth
