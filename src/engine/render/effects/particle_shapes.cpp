/*
 * Builds the flat triangle figures that particles are drawn with, and keeps each one once it is
 * made. Most start from closed lines of corners: Fan joins such a line to a middle point, and
 * Bands joins neighbouring lines with two triangles a step. Opacity and light are set corner by
 * corner, so soft edges and bright middles come from the change across a triangle.
 */
#include "engine/render/effects/particle_shapes.h"

namespace merinth {
namespace {

using Shape = ParticleSystem::Shape;
using Figure = std::vector<FigureCorner>;

// The angle runs from +y towards +x, so 90 degrees and a radius of 1 give (1, 0).
Vec2 Polar(float degrees, float radius) {
    return Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))) * radius;
}

/// A closed line of corners; every second one lies at the `notch` share of the radius.
Figure Loop(int count, float radius, float opacity = 1, float notch = 1) {
    Figure loop;
    // The last corner repeats the first to close the line. With a notch, `count` has to be even,
    // or the last corner would be a notched one: 10 corners make a star of five points.
    for (int i = 0; i <= count; ++i) loop.push_back({Polar(360.f * i / count, radius * (i % 2 ? notch : 1)), opacity});
    return loop;
}

Figure Fan(FigureCorner middle, const Figure& line) {
    Figure figure;
    for (size_t i = 1; i < line.size(); ++i) figure.insert(figure.end(), {middle, line[i - 1], line[i]});
    return figure;
}

// Neighbouring lines need the same number of corners, since one index walks both. The triangles
// are added to those already in `figure`.
Figure Bands(const std::vector<Figure>& lines, Figure figure = {}) {
    for (size_t band = 1; band < lines.size(); ++band) {
        const Figure &one = lines[band - 1], &other = lines[band];
        for (size_t i = 1; i < one.size(); ++i)
            figure.insert(figure.end(), {one[i - 1], one[i], other[i], one[i - 1], other[i], other[i - 1]});
    }
    return figure;
}

/// Shades each triangle as a facet lit from above.
Figure Faceted(Figure figure, float contrast) {
    for (size_t i = 0; i < figure.size(); i += 3) {
        // This relies on the order in which Fan writes a triangle, middle first: the other two
        // corners tell which way the facet faces. At a contrast of 0.3 the light runs from 0.61 to
        // 1.21.
        const Vec2 outward = Normalized(figure[i + 1].point + figure[i + 2].point);
        for (size_t corner = i; corner < i + 3; ++corner)
            figure[corner].light = 1 + contrast * (glm::dot(outward, Vec2(-0.6f, 0.8f)) - 0.3f);
    }
    return figure;
}

Figure Cross() {
    constexpr float kArm = 0.16f;
    Figure line;
    for (Vec2 out : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
        const Vec2 side = Vec2(out.y, -out.x) * kArm;
        // Each arm adds two corners at its tip and the inner corner that it shares with the next
        // arm.
        line.insert(line.end(), {{out * 0.5f - side}, {out * 0.5f + side}, {out * kArm + side}});
    }
    line.push_back(line[0]);
    return Fan({{0, 0}, 1, 1.6f}, line);
}

Figure Slash() {
    constexpr int kSteps = 16;
    std::vector<Figure> lines(3);
    for (int i = 0; i <= kSteps; ++i) {
        const float along = Ratio(i, kSteps), degrees = 80 - 160 * along;
        // Squaring `along` moves the thickest place to about 0.71 of the sweep, nearer the end
        // that is most opaque; both ends taper to nothing.
        const float thickness = std::sin(along * along * kPi);
        lines[0].push_back({Polar(degrees, 0.5f), std::sqrt(along), 2});
        lines[1].push_back({Polar(degrees, 0.5f - 0.12f * thickness), along, 1.3f});
        lines[2].push_back({Polar(degrees, 0.5f - 0.26f * thickness), 0});
    }
    return Bands(lines);
}

Figure Beam() {
    const auto row = [](float y, float opacity) {
        return Figure{{{-0.16f, y}, 0}, {{-0.06f, y}, opacity}, {{0.06f, y}, opacity}, {{0.16f, y}, 0}};
    };
    // The beam rises from the particle's place instead of being centred on it, full just above its
    // foot and clear at the top.
    return Bands({row(-0.04f, 0), row(0.04f, 1), row(0.4f, 0.55f), row(1, 0)});
}

Figure Kite(float top, float halfWidth, float waist, float bottom, float light) {
    return Fan({{0, waist}, 1, light},
               {{{0, top}}, {{halfWidth, waist}}, {{0, bottom}}, {{-halfWidth, waist}}, {{0, top}}});
}

Figure Flame() {
    return Fan({{0, -0.1f}, 1, 1.45f}, {{{0, 0.7f}},
                                        {{0.3f, 0.05f}},
                                        {{0.3f, -0.22f}},
                                        {{0, -0.4f}},
                                        {{-0.3f, -0.22f}},
                                        {{-0.3f, 0.05f}},
                                        {{0, 0.7f}}});
}

Figure Make(Shape shape) {
    switch (shape) {
        case Shape::Glow:
            // The disc and the halo meet at the same radius with the same opacity, so no seam
            // shows.
            return Bands({Loop(10, 0.22f, 0.45f), Loop(10, 0.5f, 0)}, Fan({{0, 0}, 1, 1.3f}, Loop(10, 0.22f, 0.45f)));
        case Shape::Puff: return Faceted(Fan({{-0.08f, 0.1f}}, Loop(8, 0.5f, 1, 0.94f)), 0.12f);
        case Shape::Spark: return Kite(0.5f, 0.2f, 0.25f, -0.5f, 1.8f);
        case Shape::Star: return Fan({{0, 0}, 1, 1.6f}, Loop(10, 0.5f, 1, 0.48f));
        case Shape::Twinkle: return Fan({{0, 0}, 1, 2}, Loop(8, 0.5f, 1, 0.24f));
        case Shape::Shard: return Faceted(Kite(0.55f, 0.3f, 0.1f, -0.45f, 1), 0.3f);
        case Shape::Leaf: return Faceted(Kite(0.5f, 0.27f, -0.1f, -0.5f, 1), 0.15f);
        case Shape::Cross: return Cross();
        case Shape::Flame: return Flame();
        case Shape::Ring:
        case Shape::Wave: return Bands({Loop(28, 0.34f, 0), Loop(28, 0.47f), Loop(28, 0.5f, 0)});
        case Shape::Slash: return Slash();
        case Shape::Beam: return Beam();
    }
    return {};
}

}  // namespace

const Figure& FigureOf(Shape shape) {
    static std::map<Shape, Figure> figures;
    Figure& figure = figures[shape];
    // Adding to a map leaves references to its other entries valid, so a caller can hold on to a
    // figure while others are made.
    if (figure.empty()) figure = Make(shape);
    return figure;
}

}  // namespace merinth
