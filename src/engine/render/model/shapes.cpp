/*
 * Builds the shapes that models are made of, as shells of faces. Most are stacks of loops joined
 * by Loft: Turned makes them from a profile, while the box, extrusion, tube and torus lay out
 * their own. The rock is split from triangles instead. ShapeKind::Find picks the builder by name,
 * and Build then turns the faces outward, moves the base and roughens, in that order.
 */
#include "engine/render/model/shapes.h"

#include "engine/core/random.h"
#include "engine/render/outline.h"

namespace merinth {
namespace {

using Loop = Shell::Loop;

constexpr int kMostSides = 64;

int Count(const Element& shape, std::string_view attribute, int usual) {
    return std::clamp(shape.Get(attribute, usual), 3, kMostSides);
}

/// A flat side faces +z.
Loop Circle(float radius, int sides) {
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side at +z. `radius` reaches to the corners, so four
        // sides at 0.5 measure about 0.707 across.
        const float turn = 2 * kPi * (i + 0.5f) / sides;
        loop.push_back(Vec3(std::sin(turn), 0, std::cos(turn)) * radius);
    }
    return loop;
}

// Each profile point is a radius and a height. A profile that ends where it began is a closed ring
// and gets no end caps. A radius of 0 makes a loop of coinciding points, whose flat triangles
// Mesh::Add drops later.
Shell Turned(const std::vector<Vec2>& profile, int sides) {
    std::vector<Loop> loops;
    for (Vec2 step : profile)
        for (Vec3& point : loops.emplace_back(Circle(step.x, sides))) point.y = step.y;
    return Shell::Loft(loops, profile.front() != profile.back());
}

Shell Box(const Element& shape) {
    const Vec3 half = glm::abs(shape.Get("size", Vec3(1))) / 2.f;
    // Held to the smallest half side so that opposite bevels cannot cross.
    const float bevel = std::min({shape.Get("bevel", 0.f), half.x, half.y, half.z});
    // With a `rim` of 0 the eight points fall together in pairs and form a rectangle; otherwise
    // they form an octagon. For size 1 and bevel 0.1, the end loops reach 0.4 at a height of 0.5,
    // and the middle ones 0.5 at 0.4.
    const auto loop = [&](float y, float rim) {
        const float x = half.x - bevel, z = half.z - bevel;
        return Loop{{x, y, z + rim},   {x + rim, y, z},   {x + rim, y, -z}, {x, y, -z - rim},
                    {-x, y, -z - rim}, {-x - rim, y, -z}, {-x - rim, y, z}, {-x, y, z + rim}};
    };
    Shell shell =
        Shell::Loft({loop(-half.y, 0), loop(bevel - half.y, bevel), loop(half.y - bevel, bevel), loop(half.y, 0)});
    const Vec2 taper = shape.Get("taper", Vec2(1));
    shell.MovePoints([&](Vec3 point) {
        // The bottom keeps its size and the top is scaled by the full taper.
        return point * Lerp(Vec3(1), Vec3(taper.x, 1, taper.y), Ratio(point.y + half.y, half.y * 2));
    });
    return shell;
}

Shell Sized(Shell shell, const Element& shape) {
    shell.MovePoints([size = shape.Get("size", Vec3(1))](Vec3 point) { return point * size; });
    return shell;
}

Shell Sphere(const Element& shape) {
    const int sides = Count(shape, "sides", 8);
    // `cut` is the share of the height kept from the top down: 1 gives half a turn, the whole
    // ball, and 0.5 a quarter turn, the upper half.
    const float reach = std::acos(1 - 2 * Clamp01(shape.Get("cut", 1.f)));
    // A whole ball of 8 sides gets 5 steps. Two is the least that still gives a curve.
    const int steps = std::max(RoundToInt(reach / kPi * (sides / 2 + 1)), 2);
    std::vector<Vec2> profile;
    for (int i = steps; i >= 0; --i) {
        const float down = reach * i / steps;
        // The sine of a rounded pi can fall just below zero, which would be a negative radius.
        profile.push_back(Vec2(std::max(std::sin(down), 0.f), std::cos(down)) / 2.f);
    }
    return Sized(Turned(profile, sides), shape);
}

// Starts from an icosahedron: ten corners in a zigzag, even ones high and odd ones low, between
// two poles. Each of the five rounds adds four triangles, and `i % 10` closes the belt.
Shell Rock(const Element& shape) {
    const auto onBall = [](Vec3 direction) { return Normalized(direction) / 2.f; };
    const auto corner = [&](int i) {
        return onBall({std::sin(i % 10 * kPi / 5), i % 2 ? -0.5f : 0.5f, std::cos(i % 10 * kPi / 5)});
    };
    Shell shell;
    for (int i = 0; i < 10; i += 2) {
        shell.faces.insert(shell.faces.end(), {{onBall(kUp), corner(i), corner(i + 2)},
                                               {corner(i), corner(i + 1), corner(i + 2)},
                                               {corner(i + 2), corner(i + 1), corner(i + 3)},
                                               {onBall(-kUp), corner(i + 3), corner(i + 1)}});
    }
    // Each level splits every triangle into four, so detail 3 turns 20 into 1280. Neighbours add
    // the same two corners for a shared edge and get the same midpoint, which keeps the skin
    // closed.
    for (int level = std::min(shape.Get("detail", 0), 3); level > 0; --level) {
        for (const Loop& face : std::exchange(shell.faces, {})) {
            const Vec3 a = onBall(face[0] + face[1]), b = onBall(face[1] + face[2]), c = onBall(face[2] + face[0]);
            shell.faces.insert(shell.faces.end(), {{face[0], a, c}, {a, face[1], b}, {c, b, face[2]}, {a, b, c}});
        }
    }
    return Sized(std::move(shell), shape);
}

Shell Cylinder(const Element& shape) {
    // The radius at the bottom, then at the top.
    const Vec2 radius = shape.Get("radius", Vec2(0.5f));
    const float half = shape.Get("height", 1.f) / 2;
    const float bevel = std::min({shape.Get("bevel", 0.f), half, radius.x, radius.y});
    return Turned(
        {{radius.x - bevel, -half}, {radius.x, bevel - half}, {radius.y, half - bevel}, {radius.y - bevel, half}},
        Count(shape, "sides", 8));
}

Shell Cone(const Element& shape) {
    const float half = shape.Get("height", 1.f) / 2;
    return Turned({{shape.Get("radius", 0.5f), -half}, {0, half}}, Count(shape, "sides", 8));
}

Shell Capsule(const Element& shape) {
    const Vec2 radius = shape.Get("radius", Vec2(0.25f));
    // At least both radii together, so the lower shoulder stays below the upper one. Radius 0.25
    // and height 1 put the shoulders at -0.3125 and 0.3125.
    const float half = std::max(shape.Get("height", 1.f), radius.x + radius.y) / 2;
    constexpr float kEndShare = 0.55f, kShoulder = 0.75f;
    return Turned({{radius.x * kEndShare, -half},
                   {radius.x, radius.x * kShoulder - half},
                   {radius.y, half - radius.y * kShoulder},
                   {radius.y * kEndShare, half}},
                  Count(shape, "sides", 6));
}

Shell Lathe(const Element& shape) {
    return Turned(ReadPoints<Vec2>(shape, "profile", 2), Count(shape, "sides", 8));
}

Shell Extrude(const Element& shape) {
    std::vector<Vec2> outline = ReadPoints<Vec2>(shape, "outline", 3);
    // An outline may repeat its first point to close itself; the loops must not hold it twice.
    if (outline.front() == outline.back()) outline.pop_back();
    // Brings outlines drawn either way round to the same winding.
    if (SignedArea(outline) > 0) std::ranges::reverse(outline);
    const float half = shape.Get("depth", 0.1f) / 2, bevel = shape.Get("bevel", 0.f);
    // A bevel deeper than half the depth makes both shoulders meet in the middle.
    const float shoulder = std::max(half - bevel, 0.f);
    const std::vector<Vec2> face = Inset(outline, bevel);
    const auto loop = [](const std::vector<Vec2>& line, float z) {
        Loop points;
        for (Vec2 point : line) points.emplace_back(point, z);
        return points;
    };
    const Loop back = loop(face, -half), front = loop(face, half);
    Shell shell = Shell::Loft({back, loop(outline, -shoulder), loop(outline, shoulder), front}, false);
    // The ends are cut into triangles here because an outline may be hollow, and faces are painted
    // as convex fans. The indices of the outline also serve the inset lines, so these must keep
    // its points in order.
    for (const auto& [a, b, c] : Triangulate(outline))
        shell.faces.insert(shell.faces.end(), {{back[c], back[b], back[a]}, {front[a], front[b], front[c]}});
    return shell;
}

// Each path point is a position and a radius. A ring faces halfway between the directions before
// and after it, so a bend from up to +x gets a ring tilted by 45 degrees.
Shell Tube(const Element& shape) {
    const std::vector<Vec4> path = ReadPoints<Vec4>(shape, "path", 2);
    std::vector<Loop> loops;
    Quat turn = kNoRotation;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = Normalized(Normalized(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i])) +
                                      Normalized(Vec3(path[i] - path[i > 0 ? i - 1 : 0])));
        // Turns on from the ring before by the shortest way, which keeps the tube from twisting.
        // Without a direction, as between equal points, the last turn stays.
        if (along != Vec3(0)) turn = Quat(turn * kUp, along) * turn;
        for (Vec3& point : loops.emplace_back(Circle(path[i].w, Count(shape, "sides", 5))))
            point = Vec3(path[i]) + turn * point;
    }
    return Shell::Loft(loops);
}

Shell Torus(const Element& shape) {
    const float radius = shape.Get("radius", 0.5f), arc = shape.Get("arc", 360.f);
    const int segments = Count(shape, "segments", 10);
    const Loop section = Circle(shape.Get("thickness", 0.1f) / 2, Count(shape, "sides", 4));
    std::vector<Loop> loops;
    for (int i = 0; i <= segments; ++i)
        for (Vec3& point : loops.emplace_back(section))
            point = AngleAxis(arc * (Ratio(i, segments) - 0.5f), kUp) * Vec3(0, point.x, radius + point.z);
    return Shell::Loft(loops, arc < 360);
}

/// Points that coincide move alike, so the skin stays closed.
void Roughen(Shell& shell, float share, int seed) {
    // The reach is measured once, before any point moves. A side of 2 with a share of 0.12 gives
    // 0.24.
    shell.MovePoints([&, reach = shell.GetBounds().Size() * share](Vec3 point) {
        // Rounding to about a thousandth gives points that differ by a rounding error the same
        // dice. The hash needs 64 bits: the first product would overflow an int from cell 30 on.
        const glm::i64vec3 cell(glm::round(point * 997.f));
        Rng dice(Rng(cell.x * 73856093 ^ cell.y * 19349663 ^ cell.z * 83492791).Next() + seed);
        return point + dice.OnSphere() * dice.Range(0.4f, 1.f) * reach;
    });
}

}  // namespace

// A shape's attribute must be listed here as well as read by its builder, since Composition
// refuses those it does not find. The table is static, so the pointer stays good.
const ShapeKind* ShapeKind::Find(std::string_view name) {
    static const ShapeKind kKinds[] = {
        {"box", {"size", "bevel", "taper"}, Box},
        {"sphere", {"size", "sides", "cut"}, Sphere},
        {"rock", {"size", "detail"}, Rock, 0.12f},
        {"cylinder", {"radius", "height", "sides", "bevel"}, Cylinder},
        {"cone", {"radius", "height", "sides"}, Cone},
        {"capsule", {"radius", "height", "sides"}, Capsule},
        {"lathe", {"profile", "sides"}, Lathe},
        {"extrude", {"outline", "depth", "bevel"}, Extrude},
        {"tube", {"path", "sides"}, Tube},
        {"torus", {"radius", "thickness", "arc", "segments", "sides"}, Torus},
    };
    const auto found = std::ranges::find(kKinds, name, &ShapeKind::name);
    return found == std::end(kKinds) ? nullptr : found;
}

Shell ShapeKind::Build(const Element& shape) const {
    Shell shell = make(shape);
    shell.FaceOutward();
    // The bottom is measured before roughening, which may then move points a little off y = 0.
    if (shape.Get("base", false))
        shell.MovePoints([bottom = shell.GetBounds().min.y](Vec3 point) { return point - kUp * bottom; });
    if (const float rough = shape.Get("rough", usualRoughness); rough > 0) Roughen(shell, rough, shape.Get("seed", 0));
    return shell;
}

}  // namespace merinth
