#include "engine/render/effects/ground_marker.h"

#include "engine/render/graphics.h"
#include "engine/render/ground/terrain.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

using Shape = GroundMarker::Shape;
using Line = std::vector<Sketch::Vertex>;

constexpr float kLift = 0.05f;
/// A node further above the terrain than this stands on something else, such as a bridge.
constexpr float kHighestDrop = 2.5f;
constexpr float kFeather = 0.025f;
constexpr float kLongestStep = 0.8f;
constexpr int kCircleSides = 40;
constexpr float kProgressOpacity = 0.4f;

/// Takes points on a node's ground plane into the world.
class Floor {
public:
    Floor(const Node& node, bool followsGround) : origin(node.Position()), scale(glm::abs(node.Scale())) {
        const Vec3 heading = Normalized(Flat(node.Forward()));
        forward = heading == Vec3() ? kForward : heading;
        if (!followsGround) return;
        for (const Terrain* candidate : Terrain::AllLive())
            if (candidate->Covers(origin) && origin.y - candidate->HeightAt(origin) < kHighestDrop) terrain = candidate;
        if (terrain) corner = terrain->Position();
    }

    Bounds Reach(float radius) const { return Bounds::Around(origin, radius * std::max(scale.x, scale.z) + 1); }

    Vec3 At(Vec2 point) const {
        Vec3 world = origin + glm::cross(kUp, forward) * (point.x * scale.x) + forward * (point.y * scale.z);
        if (terrain) {
            const Vec3 share = (world - corner) / terrain->data->size;
            world.y = corner.y + terrain->data->InterpolatedHeight(share.x, share.z);
        }
        return world + kUp * kLift;
    }

private:
    Vec3 origin, scale, forward, corner;
    const Terrain* terrain = nullptr;
};

void AddArc(std::vector<Vec2>& outline, Vec2 radius, float degrees, int sides) {
    for (int i = 0; i <= sides; ++i) {
        const float turn = Radians(degrees * (Ratio(i, sides) - 0.5f));
        outline.push_back(Vec2(std::sin(turn), std::cos(turn)) * radius);
    }
}

/// A closed, convex line, clockwise from above, in steps short enough to follow the ground.
std::vector<Vec2> OutlineOf(const GroundMarker& marker, float share) {
    const float length = marker.radius * share, half = marker.width / 2;
    const Vec2 radius = Vec2(marker.aspect, 1) * length;
    std::vector<Vec2> corners;
    if (marker.shape == Shape::Square) {
        corners = {-radius, {-radius.x, radius.y}, radius, {radius.x, -radius.y}, -radius};
    } else if (marker.shape == Shape::Line) {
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
    std::vector<Vec2> outline{corners[0]};
    for (size_t i = 1; i < corners.size(); ++i) {
        const int steps = std::clamp(CeilToInt(Length(corners[i] - corners[i - 1]) / kLongestStep), 1, kMostSteps);
        for (int step = 1; step <= steps; ++step)
            outline.push_back(Lerp(corners[i - 1], corners[i], Ratio(step, steps)));
    }
    return outline;
}

/// The outline moved inward by this much.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    constexpr float kSharpestCorner = 0.25f;
    const size_t count = outline.size() - 1;
    std::vector<Vec2> inset;
    for (size_t i = 0; i <= count; ++i) {
        const Vec2 before = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = Normalized(outline[(i + 1) % count] - outline[i]);
        const Vec2 along = (before + after) / std::max(1 + glm::dot(before, after), kSharpestCorner);
        inset.push_back(outline[i] + Vec2(along.y, -along.x) * distance);
    }
    return inset;
}

Line Lay(const Floor& floor, const std::vector<Vec2>& outline, Rgba8 ink) {
    Line line;
    line.reserve(outline.size());
    for (Vec2 point : outline) line.push_back({floor.At(point), ink});
    return line;
}

/// Fills the outline in rings; `inkAt` gives the ink from 0 in the middle to 1 at the edge.
void Fill(Sketch& sketch, const Floor& floor, const std::vector<Vec2>& outline, int rings, auto inkAt) {
    Vec2 middle{0};
    for (Vec2 point : std::span(outline).subspan(1)) middle += point / static_cast<float>(outline.size() - 1);
    Line inner(outline.size(), {floor.At(middle), inkAt(0.f)}), outer = inner;
    for (int ring = 1; ring <= rings; ++ring) {
        const float share = Ratio(ring, rings);
        const Rgba8 ink = inkAt(share);
        for (size_t i = 0; i < outline.size(); ++i) outer[i] = {floor.At(Lerp(middle, outline[i], share)), ink};
        sketch.Band(inner, outer);
        std::swap(inner, outer);
    }
}

}  // namespace

ENUM(GroundMarker::Shape, Circle, Ring, Square, Line, Cone, Glow);

COMPONENT(Sketched, Component) {
    FIELDS(tint);
}

COMPONENT(GroundMarker, Sketched) {
    FIELDS(shape, color, radius, width, angle, aspect, rim, fill, progress, fillSeconds, followsGround);
}

COMPONENT(BlobShadow, Sketched) {
    FIELDS(radius);
}

void GroundMarker::OnEnable() {
    Sketched::OnEnable();
    shownAt = Time::Now();
}

void GroundMarker::Draw(Sketch& sketch, const View& view) {
    const Floor floor(GetNode(), followsGround);
    if (!(radius > 0) || !view.Sees(floor.Reach(radius * std::max(aspect, 1.f)))) return;
    const Color shown = color * tint;
    const auto ink = [&](float opacity, float glow = 0) {
        return Sketch::Ink(shown.WithAlpha(shown.a * opacity), glow);
    };
    const std::vector<Vec2> outline = OutlineOf(*this, 1);
    const int rings = std::clamp(CeilToInt(radius / kLongestStep), 3, 6);
    if (shape == Shape::Glow)
        return Fill(sketch, floor, outline, rings, [&](float out) { return ink((1 - out) * (1 - out), 0.7f); });

    if (shape != Shape::Ring && fill > 0)
        Fill(sketch, floor, outline, rings, [&](float out) { return ink(fill * (0.7f + 0.6f * out * out)); });
    const float spread = Clamp01(fillSeconds > 0 ? static_cast<float>(Time::Now() - shownAt) / fillSeconds : progress);
    if (spread > 0) Fill(sketch, floor, OutlineOf(*this, spread), rings, [&](float) { return ink(kProgressOpacity); });
    if (rim <= 0) return;
    const Line outer = Lay(floor, outline, ink(1)), inner = Lay(floor, Inset(outline, rim), ink(1));
    sketch.Band(Lay(floor, Inset(outline, -kFeather), {}), outer);
    sketch.Band(outer, inner);
    sketch.Band(inner, Lay(floor, Inset(outline, rim + kFeather), {}));
}

void BlobShadow::Draw(Sketch& sketch, const View& view) {
    constexpr Color kShade = Color::FromRgb(0x141c3c, 0.36f);
    constexpr float kCore = 0.62f;
    static const std::vector<Vec2> kOutline = [] {
        std::vector<Vec2> outline;
        AddArc(outline, Vec2(1), 360, 10);
        return outline;
    }();
    if (SystemOf<Graphics>().quality != Quality::Low) return;
    const Floor floor(GetNode(), true);
    if (!view.Sees(floor.Reach(radius))) return;

    const Rgba8 ink = Sketch::Ink(kShade * tint);
    Line core, edge;
    for (Vec2 point : kOutline) {
        core.push_back({floor.At(point * radius * kCore), ink});
        edge.push_back({floor.At(point * radius), {}});
    }
    for (size_t i = 2; i + 1 < core.size(); ++i) sketch.Triangle(core[0], core[i - 1], core[i]);
    sketch.Band(core, edge);
}

}  // namespace merinth
