/*
 * Remembers where the node has been, adding at most one point each late update, and turns those
 * points into a ribbon facing the camera when a picture is drawn. Points run from oldest to
 * newest, and age alone thins and fades them.
 */
#include "engine/render/effects/trail.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Trail, Sketched) {
    FIELDS(color, width, seconds, glow);
    OPERATIONS(Clear);
}

void Trail::LateUpdate() {
    constexpr float kShortestStep = 0.02f;
    std::erase_if(points, [&](const Point& point) { return Time::Now() - point.time > seconds; });
    // A node at rest adds nothing until its last point has expired, then marks its place again.
    if (points.empty() || Distance(points.back().place, Position()) > kShortestStep)
        points.push_back({Position(), Time::Now()});
}

void Trail::Draw(Sketch& sketch, const View& view) {
    const Color shown = color * tint;
    std::vector<Sketch::Vertex> left, right;
    for (size_t i = 0; i < points.size(); ++i) {
        // The ends use themselves as the missing neighbour; a lone point yields no triangles.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].place - points[i > 0 ? i - 1 : 0].place;
        const float fresh = Clamp01(1 - Ratio(static_cast<float>(Time::Now() - points[i].time), seconds));
        const Vec3 side = Normalized(glm::cross(along, view.forward)) * (width * fresh / 2);
        const Rgba8 ink = Sketch::Ink(shown.WithAlpha(shown.a * fresh), glow);
        left.push_back({points[i].place - side, ink});
        right.push_back({points[i].place + side, ink});
    }
    sketch.Band(left, right);
}

}  // namespace merinth
