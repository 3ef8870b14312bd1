/*
 * Turns the landmarks around one tile into Detour's data for it. Bake gathers what overlaps the
 * tile and its border, raises a column of solid cells under each ground, opens the space above,
 * and marks what obstacles cover as unwalkable. Trace then shrinks the walkable cells by the
 * walker's clearance and turns them into polygons, which Pack hands to Detour. The order matters:
 * obstacles are marked before the shrinking, so that the walker keeps its distance from them too.
 */
#include "engine/navigation/nav_tile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.h"
#include "engine/render/ground/terrain.h"

namespace merinth {
namespace {

constexpr float kCellHeight = 0.1f;
/// Ground lies within this distance of height 0.
constexpr float kDepth = 200;
// 64 cells and a border of 5 on both sides make 74, or 14.8 units, of which the middle 12.8 become
// the tile.
constexpr int kSide = NavTile::kCells + 2 * NavTile::kBorder;
constexpr float kMargin = NavTile::kBorder * NavTile::kCellSize;

// The walker that the mesh is made for, in cells.
constexpr int kHeadroom = 15, kClimb = 4, kClearance = 2;
constexpr float kSteepestSlope = 40;
/// What stands lower than this above the ground is stepped over.
constexpr float kKerb = 0.2f;
/// Thinner things could fall between the cells' centres.
constexpr float kThinnestHalf = 0.75f * NavTile::kCellSize;

// Both are areas in cells: 8 cells cover 0.32 square units. Smaller islands are dropped, and
// regions below the second size are merged into a neighbour where possible.
constexpr int kSmallestIsland = 8, kSmallestRegion = 400;
constexpr float kEdgeError = 1.3f;
constexpr int kLongestEdge = 40;
constexpr float kDetailSpacing = 3, kDetailError = 0.4f;
/// Two tiles' edges are joined when their heights differ by less.
constexpr float kSeamStep = 1;
constexpr int kRoundCorners = 8;
constexpr float kUprightness = 0.95f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Compares the rise over one cell along both axes with what the steepest slope allows, 0.2 *
// tan(40°) or about 0.168. Rises of 0.1 and 0.1 give 0.141 and pass; 0.15 and 0.15 give 0.212 and
// do not. Floors have level tops and always pass.
bool IsGentle(const Volume& ground, Vec3 point, float height) {
    if (!ground.terrain) return true;
    const Vec2 rise(ground.terrain->HeightAt(point + kRight * NavTile::kCellSize) - height,
                    ground.terrain->HeightAt(point + kForward * NavTile::kCellSize) - height);
    return Length(rise) <= NavTile::kCellSize * std::tan(Radians(kSteepestSlope));
}

/// Gives each cell that the ground covers a span up to its surface.
void AddGround(rcContext& context, rcHeightfield& field, const Volume& ground) {
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) {
            const Vec3 point(field.bmin[0] + (x + 0.5f) * field.cs, 0, field.bmin[2] + (z + 0.5f) * field.cs);
            const std::optional<float> height = SurfaceHeight(ground, point);
            if (!height) continue;
            // Counted in cells from the bottom of the field: height 3 gives (3 + 200) / 0.1 =
            // 2030. The lower limit keeps the span at least one cell thick.
            const int top = std::clamp(RoundToInt((*height - field.bmin[1]) / field.ch), 1, RC_SPAN_MAX_HEIGHT);
            // Every span starts at the bottom, so grounds that overlap in a cell merge into one
            // column, and only its top can be walked on.
            rcAddSpan(&context, field, x, z, 0, top, IsGentle(ground, point, *height) ? RC_WALKABLE_AREA : RC_NULL_AREA,
                      0);
        }
}

/// The corners of what the volume covers, seen from above.
std::vector<Vec3> Footprint(const Volume& volume) {
    // For an upright box this makes at least 0.3 across, more than a cell's diagonal of 0.283, so
    // it covers some cell's centre however it is turned.
    Vec3 half = glm::max(volume.halfSize, kThinnestHalf);
    Quat rotation = volume.rotation;
    std::vector<Vec3> corners;
    // Leaning by less than about 18 degrees, whose cosine is 0.95; upside down counts as upright.
    const bool isUpright = std::abs((rotation * kUp).y) > kUprightness;
    if (volume.kind == Volume::Kind::Sphere || (volume.kind == Volume::Kind::Capsule && isUpright)) {
        for (int i = 0; i < kRoundCorners; ++i)
            corners.push_back(volume.center + Euler(0, 360.f * i / kRoundCorners, 0) * kForward * half.x);
        return corners;
    }
    // Something tilted is replaced by the level box around it, which covers at least as much as
    // the thing itself.
    if (!isUpright) {
        half = volume.GetBounds().Size() / 2.f;
        rotation = kNoRotation;
    }
    // The corners run round the outline in turn, as rcMarkConvexPolyArea needs; pairing them
    // crosswise would make a bow tie.
    for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(1, 0, 1), Vec3(-1, 0, 1)})
        corners.push_back(volume.center + rotation * (corner * half));
    return corners;
}

void Block(rcContext& context, rcCompactHeightfield& open, const Volume& obstacle) {
    const Bounds bounds = obstacle.GetBounds();
    const std::vector<Vec3> corners = Footprint(obstacle);
    // Closes ground from a headroom below the obstacle to a kerb below its top. A crate from 0 to
    // 1 closes ground between -1.5 and 0.8, while a beam whose underside is at 2 closes it only
    // from 0.5 up, so one can walk under it at 0.
    rcMarkConvexPolyArea(&context, &corners[0].x, static_cast<int>(corners.size()),
                         bounds.min.y - kHeadroom * kCellHeight, bounds.max.y - kKerb, RC_NULL_AREA, open);
}

/// Whether a level box lies over all of the area.
bool Buries(const Volume& box, const Bounds& area) {
    // Seen from above the box is convex, so if it covers the four corners it covers everything
    // between them.
    const std::array corners{area.min, area.max, Vec3(area.min.x, 0, area.max.z), Vec3(area.max.x, 0, area.min.z)};
    return box.kind == Volume::Kind::Box &&
           std::ranges::all_of(corners, [&](Vec3 corner) { return SurfaceHeight(box, corner).has_value(); });
}

NavTile::Data Pack(NavTile tile, rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    // Detour's default filter passes only polygons with some flag set; without this no query would
    // find any.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = detail.meshes,
                                 .detailVerts = detail.verts,
                                 .detailVertsCount = detail.nverts,
                                 .detailTris = detail.tris,
                                 .detailTriCount = detail.ntris,
                                 .tileX = tile.x,
                                 .tileY = tile.z,
                                 .walkableHeight = kHeadroom * kCellHeight,
                                 .walkableRadius = kClearance * NavTile::kCellSize,
                                 .walkableClimb = kSeamStep,
                                 .cs = NavTile::kCellSize,
                                 .ch = kCellHeight};
    // Building the contours has already taken the border off these bounds, so they are the tile's
    // own square and not the wider area that was baked.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    NavTile::Data data;
    dtCreateNavMeshData(&params, &data.bytes, &data.size);
    return data;
}

NavTile::Data Trace(rcContext& context, NavTile tile, rcCompactHeightfield& open) {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each stage feeds the next, and the first failure stops the chain. Eroding also eats 2 cells
    // in from the edge of the field, but the border is 5 wide, so the tile's own edge stays whole
    // and meets its neighbour's.
    const bool isTraced = rcErodeWalkableArea(&context, kClearance, open) &&
                          rcBuildRegionsMonotone(&context, open, NavTile::kBorder, kSmallestIsland, kSmallestRegion) &&
                          rcBuildContours(&context, open, kEdgeError, kLongestEdge, *contours) &&
                          rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
                          rcBuildPolyMeshDetail(&context, *polygons, open, kDetailSpacing, kDetailError, *detail);
    if (!isTraced) throw Failure("the walkable area of tile {}, {} could not be traced", tile.x, tile.z);
    // With no polygons there is nothing for Detour to hold, and the null data tells NavMesh to
    // leave the tile empty.
    return polygons->npolys > 0 ? Pack(tile, *polygons, *detail) : NavTile::Data{};
}

}  // namespace

std::optional<float> SurfaceHeight(const Volume& ground, Vec3 point) {
    if (ground.terrain)
        return ground.terrain->Covers(point) ? std::optional(ground.terrain->HeightAt(point)) : std::nullopt;
    // The conjugate of a unit rotation undoes it, so the point is tested along the floor's own
    // axes. A point right on the edge counts as covered.
    const Vec3 local = glm::conjugate(ground.rotation) * Flat(point - ground.center);
    if (std::abs(local.x) > ground.halfSize.x || std::abs(local.z) > ground.halfSize.z) return std::nullopt;
    return ground.center.y + ground.halfSize.y;
}

std::vector<NavTile> NavTile::Around(const Bounds& bounds) {
    std::vector<NavTile> tiles;
    // The margin brings in neighbours whose border reaches the bounds. For x from 12 to 12.5 the
    // loop starts at tile floor(11 / 12.8) = 0 and also takes tile 1, as 12.8 <= 13.5. Rounding
    // down keeps negative coordinates in the right tile.
    for (int z = FloorToInt((bounds.min.z - kMargin) / kSize); z * kSize <= bounds.max.z + kMargin; ++z)
        for (int x = FloorToInt((bounds.min.x - kMargin) / kSize); x * kSize <= bounds.max.x + kMargin; ++x)
            tiles.push_back({x, z});
    return tiles;
}

NavTile::Data NavTile::Bake(const std::vector<Landmark>& landmarks) const {
    const Bounds area{{x * kSize - kMargin, -kDepth, z * kSize - kMargin},
                      {(x + 1) * kSize + kMargin, kDepth, (z + 1) * kSize + kMargin}};
    std::vector<const Volume*> grounds, obstacles;
    for (const Landmark& landmark : landmarks)
        if (Overlap(area, landmark.volume.GetBounds()))
            (landmark.isGround ? grounds : obstacles).push_back(&landmark.volume);
    if (grounds.empty() || std::ranges::any_of(obstacles, [&](const Volume* box) { return Buries(*box, area); }))
        return {};

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, kSide, kSide, &area.min.x, &area.max.x, kCellSize, kCellHeight);
    for (const Volume* ground : grounds) AddGround(context, *field, *ground);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Cells next to each other are linked only where their heights differ by at most kClimb, that
    // is 4 * 0.1 = 0.4 units.
    rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *open);
    for (const Volume* obstacle : obstacles) Block(context, *open, *obstacle);
    return Trace(context, *this, *open);
}

}  // namespace merinth
