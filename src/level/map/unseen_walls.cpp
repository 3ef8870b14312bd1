/*
 * Finds the outlines of solid ground and water in the grid and describes invisible boxes along
 * them. Each square between four cell centres yields short directed pieces of border, which are
 * joined into longer lines where they run straight on. Each line then becomes a box on its closed
 * side. Four broad obstacles around the walkable bounds are added last. The direction of a segment
 * decides which side its box lies on, so it must be kept through all these steps.
 */
#include "level/map/unseen_walls.h"

#include "combat/sides.h"

namespace merinth {
namespace {

using Index = MapGrid::Index;
using GroundTest = bool (*)(Ground);

constexpr float kThickness = 0.5f, kHeight = 12;
/// More than the land reaches beyond the picture.
constexpr float kSurroundings = 40;

/// A straight piece of border, with the closed side on its left.
struct Segment {
    Vec2 from, to;

    Vec2 Direction() const { return Normalized(to - from); }
};

/// The border within the square between four cell centres.
void Trace(const MapGrid& grid, Index first, GroundTest isClosed, std::vector<Segment>& segments) {
    // Anticlockwise, which is what puts the closed side on the left of the segments below.
    const std::array<Index, 4> corners{first, first + Index(1, 0), first + Index(1, 1), first + Index(0, 1)};
    const auto closed = [&](int i) { return isClosed(grid.At(corners[i % 4]).ground); };
    const auto middle = [&](int i) {
        return (grid.CenterOf(corners[i % 4]) + grid.CenterOf(corners[(i + 1) % 4])) / 2.f;
    };
    // A segment starts where a closed corner is followed by an open one and ends before the next
    // closed corner. With corner 0 alone closed, it runs from the middle of the bottom edge to the
    // middle of the left edge and cuts the corner. Two closed corners that face each other give
    // two segments.
    for (int i = 0; i < 4; ++i) {
        if (!closed(i) || closed(i + 1)) continue;
        // The search ends at corner i at the latest, since that one is closed. Indices run past 3
        // and are wrapped by the helpers.
        int last = i + 1;
        while (!closed(last + 1)) ++last;
        segments.push_back({middle(i), middle(last)});
    }
}

std::vector<Segment> BorderOf(const MapGrid& grid, GroundTest isClosed) {
    std::vector<Segment> pieces, joined;
    // Starting at -1 takes in the squares between the outermost cells and the ones beyond the
    // picture, so borders at the edge are found too.
    for (int y = -1; y < grid.Size().y; ++y)
        for (int x = -1; x < grid.Size().x; ++x) Trace(grid, {x, y}, isClosed, pieces);
    for (const Segment& piece : pieces) {
        // Ends can be compared exactly, because neighbouring squares work out a shared middle from
        // the same two centres. The dot product lets through lines less than about 8 degrees
        // apart, so a bend starts a new line.
        const auto line = std::ranges::find_if(joined, [&](const Segment& other) {
            return (other.to == piece.from || other.from == piece.to) &&
                   glm::dot(other.Direction(), piece.Direction()) > 0.99f;
        });
        if (line == joined.end())
            joined.push_back(piece);
        else
            *line = line->to == piece.from ? Segment{line->from, piece.to} : Segment{piece.from, line->to};
    }
    return joined;
}

/// A node whose `shape` is a box that lies on the segment's closed side.
Element BoxAlong(const Segment& segment, float thickness, const std::string& shape, const Element& map) {
    const Vec2 along = segment.Direction();
    // Vec2(-along.y, along.x) points left, and half the thickness that way puts the box's face on
    // the border. From (0, 0) to (4, 0) with thickness 0.5, the centre is (2, 0.25) and the turn
    // 90 degrees, which lays the box's z along the segment.
    const Vec2 center = (segment.from + segment.to + Vec2(-along.y, along.x) * thickness) / 2.f;
    return map.Make("node", {{"name", "Wall"},
                             {"pos", ToText(Vec3(center.x, 0, center.y))},
                             {"rot", ToText(Vec3(0, Degrees(std::atan2(along.x, along.y)), 0))},
                             {shape + ".size", ToText(Vec3(thickness, kHeight, Length(segment.to - segment.from)))}});
}

}  // namespace

Element DescribeUnseenWalls(const MapGrid& grid, const Element& map) {
    Element walls = map.Make("node", {{"name", "[WALLS]"}});
    for (const Segment& segment : BorderOf(grid, IsSolid))
        walls.Add(BoxAlong(segment, kThickness, "BoxCollider", map))
            .Set("tag", std::string(kWallTag))
            .Set("layer", "6");
    // Water gets obstacles for pathfinding here, but no colliders.
    for (const Segment& segment : BorderOf(grid, [](Ground ground) { return ground == Ground::Water; }))
        walls.Add(BoxAlong(segment, kThickness, "NavObstacle", map));

    // No walkable area need be worked out for the surroundings.
    const auto [least, greatest] = grid.WalkableBounds();
    const Vec2 near = least - kSurroundings, far = greatest + kSurroundings;
    // The sides run so that their left is outside. With bounds from (-10, 0) to (10, 20), the
    // first box covers x from -50 to -10 and z from -40 to 60. The boxes overlap at the corners
    // and leave no gap there.
    for (const Segment& side :
         {Segment{{least.x, near.y}, {least.x, far.y}}, Segment{{near.x, greatest.y}, {far.x, greatest.y}},
          Segment{{greatest.x, far.y}, {greatest.x, near.y}}, Segment{{far.x, least.y}, {near.x, least.y}}})
        walls.Add(BoxAlong(side, kSurroundings, "NavObstacle", map));
    return walls;
}

}  // namespace merinth
