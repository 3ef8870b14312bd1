/*
 * Draws a flat shape on the ground as bands of triangles between closed lines of points. Draw gets
 * an outline in the node's own plane, cut into short steps, and Floor sets each point on the
 * terrain. On top of each other go a fill in rings, a stronger fill that spreads with progress or
 * time, and a rim with feathered edges. A Glow ends after its own fading fill.
 */
#include "engine/render/effects/ground_marker.h"

#include "engine/render/effects/floor.h"
#include "engine/render/outline.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

using Shape = GroundMarker::Shape;
using Line = std::vector<Sketch::Vertex>;

constexpr float kFeather = 0.025f;
constexpr float kLongestStep = 0.8f;
constexpr int kCircleSides = 40;
constexpr float kProgressOpacity = 0.4f;

// The arc is centred on +y and includes both ends: 90 degrees in 20 sides run from -45 to 45 in
// steps of 4.5. A full turn therefore repeats its first point.
void AddArc(std::vector<Vec2>& outline, Vec2 radius, float degrees, int sides) {
    for (int i = 0; i <= sides; ++i) {
        const float turn = Radians(degrees * (Ratio(i, sides) - 0.5f));
        outline.push_back(Vec2(std::sin(turn), std::cos(turn)) * radius);
    }
}

/// A convex outline, clockwise from above, in steps short enough to follow the ground.
std::vector<Vec2> OutlineOf(const GroundMarker& marker, float share) {
    const float length = marker.radius * share, half = marker.width / 2;
    const Vec2 radius = Vec2(marker.aspect, 1) * length;
    std::vector<Vec2> corners;
    if (marker.shape == Shape::Square) {
        corners = {-radius, {-radius.x, radius.y}, radius, {radius.x, -radius.y}, -radius};
    } else if (marker.shape == Shape::Line) {
        // The point of the arrow takes half the width, but at most half the length: at a width of
        // 0.6, a length of 1 puts the neck at 0.7, and a length of 0.4 puts it at 0.2.
        const float neck = std::max(length - half, length / 2);
        corners = {{-half, 0}, {-half, neck}, {0, length}, {half, neck}, {half, 0}, {-half, 0}};
    } else if (marker.shape == Shape::Cone) {
        corners.emplace_back(0);
        AddArc(corners, Vec2(length), marker.angle, kCircleSides / 2);
        corners.emplace_back(0);
    } else {
        AddArc(corners, radius, 360, kCircleSides);
    }

    constexpr int kMostSteps = 64;
    std::vector<Vec2> outline;
    for (size_t i = 1; i < corners.size(); ++i) {
        // A side of 2 becomes 3 steps. The lower limit keeps a side of no length from giving 0
        // steps, and the upper one bounds the vertices of a huge marker.
        const int steps = std::clamp(CeilToInt(Length(corners[i] - corners[i - 1]) / kLongestStep), 1, kMostSteps);
        // Starting at 1 leaves out the corner where the last side ended, so the closed outline
        // holds its first corner once, at the end.
        for (int step = 1; step <= steps; ++step)
            outline.push_back(Lerp(corners[i - 1], corners[i], Ratio(step, steps)));
    }
    return outline;
}

/// Ends where it began.
Line Lay(const Floor& floor, const std::vector<Vec2>& outline, Rgba8 ink) {
    Line line;
    line.reserve(outline.size() + 1);
    for (Vec2 point : outline) line.push_back({floor.At(point), ink});
    line.push_back(line[0]);
    return line;
}

/// Fills the outline in rings; `inkAt` gives the ink from 0 in the middle to 1 at the edge.
void Fill(Sketch& sketch, const Floor& floor, const std::vector<Vec2>& outline, int rings, auto inkAt) {
    Vec2 middle{0};
    for (Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    // The inner line starts with all its points on the middle, so the first band closes up into a
    // fan.
    Line inner(outline.size() + 1, {floor.At(middle), inkAt(0.f)}), outer = inner;
    for (int ring = 1; ring <= rings; ++ring) {
        const float share = Ratio(ring, rings);
        const Rgba8 ink = inkAt(share);
        for (size_t i = 0; i < outline.size(); ++i) outer[i] = {floor.At(Lerp(middle, outline[i], share)), ink};
        outer.back() = outer.front();
        sketch.Band(inner, outer);
        std::swap(inner, outer);
    }
}

}  // namespace

ENUM(GroundMarker::Shape, Circle, Ring, Square, Line, Cone, Glow);

COMPONENT(GroundMarker, Sketched) {
    FIELDS(shape, color, radius, width, angle, aspect, rim, fill, progress, fillSeconds, followsGround);
}

void GroundMarker::OnEnable() {
    Sketched::OnEnable();
    shownAt = Time::Now();
}

void GroundMarker::Draw(Sketch& sketch, const View& view) {
    const Floor floor(GetNode(), followsGround);
    // Written this way round, the test also turns away a radius that is not a number.
    if (!(radius > 0) || !view.Sees(floor.Reach(radius * std::max(aspect, 1.f)))) return;
    const Color shown = color * tint;
    const auto ink = [&](float opacity, float glow = 0) {
        return Sketch::Ink(shown.WithAlpha(shown.a * opacity), glow);
    };
    const std::vector<Vec2> outline = OutlineOf(*this, 1);
    // The rings let the inside of the fill follow the ground too: a radius of 3 takes 4 of them.
    const int rings = std::clamp(CeilToInt(radius / kLongestStep), 3, 6);
    if (shape == Shape::Glow)
        return Fill(sketch, floor, outline, rings, [&](float out) { return ink((1 - out) * (1 - out), 0.7f); });

    // The opacity runs from 0.7 of `fill` in the middle to 1.3 of it at the edge, so 0.28 gives
    // about 0.2 to 0.36.
    if (shape != Shape::Ring && fill > 0)
        Fill(sketch, floor, outline, rings, [&](float out) { return ink(fill * (0.7f + 0.6f * out * out)); });
    // With a fillSeconds of 2, half a second after switching on gives 0.25; `progress` is then
    // ignored.
    const float spread = Clamp01(fillSeconds > 0 ? static_cast<float>(Time::Now() - shownAt) / fillSeconds : progress);
    if (spread > 0) Fill(sketch, floor, OutlineOf(*this, spread), rings, [&](float) { return ink(kProgressOpacity); });
    if (rim <= 0) return;
    const Line outer = Lay(floor, outline, ink(1)), inner = Lay(floor, Inset(outline, rim), ink(1));
    // A negative inset moves outwards. This band and the last one run between clear and full ink,
    // which softens both sides of the rim.
    sketch.Band(Lay(floor, Inset(outline, -kFeather), {}), outer);
    sketch.Band(outer, inner);
    sketch.Band(inner, Lay(floor, Inset(outline, rim + kFeather), {}));
}

}  // namespace merinth
