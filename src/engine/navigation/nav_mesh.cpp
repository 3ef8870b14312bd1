/*
 * Keeps a Detour mesh in step with the scenery and answers nearest-point and path queries on it.
 * Refresh compares the live landmarks with those of the last bake and bakes again only the tiles
 * touched by a difference. Queries see the mesh as the last Refresh left it, and take their exact
 * heights from the ground volumes kept beside it.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collision_world.h"

namespace merinth {
namespace {

// Detour packs the tile, the polygon and a salt into a 32-bit reference. 2048 of each take 11 + 11
// bits and leave 10 for the salt, the fewest that init accepts, so neither can grow unless the
// other shrinks.
constexpr int kMostTiles = 2048, kMostPolygonsInTile = 2048;
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
constexpr float kVerticalReach = 4;

std::vector<Landmark> LiveLandmarks() {
    std::vector<Landmark> found;
    const auto& bodies = SystemOf<CollisionWorld>().Bodies();
    found.reserve(bodies.size());
    for (const auto& body : bodies) {
        if (!body->IsScenery()) continue;
        const Volume& volume = body->hull.GetVolume();
        found.push_back({volume, volume.kind == Volume::Kind::Ground || body->collider->GetNode().tag == "Floor"});
    }
    for (const NavObstacle* obstacle : NavObstacle::AllLive()) found.push_back({obstacle->GetVolume()});
    return found;
}

void AddTilesOfMissing(const std::vector<Landmark>& from, const std::vector<Landmark>& in, std::set<NavTile>& tiles) {
    for (const Landmark& landmark : from)
        if (std::ranges::find(in, landmark) == in.end())
            for (NavTile tile : NavTile::Around(landmark.volume.GetBounds())) tiles.insert(tile);
}

}  // namespace

NavMesh::NavMesh() : tiles(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    const dtNavMeshParams params{{0, 0, 0}, NavTile::kSize, NavTile::kSize, kMostTiles, kMostPolygonsInTile};
    tiles->init(&params);
    query->init(tiles.get(), kSearchNodes);
}

bool NavMesh::Refresh() {
    std::vector<Landmark> live = LiveLandmarks();
    if (live == landmarks) return false;
    // Both directions are needed: a crate that moved is missing from the live list at its old
    // place and from the old list at its new one, and the tiles of both places change.
    std::set<NavTile> stale;
    AddTilesOfMissing(landmarks, live, stale);
    AddTilesOfMissing(live, landmarks, stale);

    landmarks = std::move(live);
    grounds.clear();
    for (const Landmark& landmark : landmarks)
        if (landmark.isGround) grounds.push_back(landmark.volume);
    for (NavTile tile : stale) Bake(tile);
    return !stale.empty();
}

// The old tile goes first, because addTile refuses a place that is taken. Once added, the bytes
// belong to the mesh; if adding fails they are still ours to free.
void NavMesh::Bake(NavTile tile) {
    tiles->removeTile(tiles->getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);
    const NavTile::Data data = tile.Bake(landmarks);
    if (!data.bytes || dtStatusSucceed(tiles->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) return;
    dtFree(data.bytes);
    throw Failure("the walkable area is too large");
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float reach) const {
    const dtQueryFilter filter;
    // Starting from the ground's height lets a point far above a hill still find the mesh within
    // kVerticalReach.
    const Vec3 extents(reach, kVerticalReach, reach), start = OnGround(point);
    Spot spot;
    query->findNearestPoly(&start.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Spot from, Spot to) const {
    const dtQueryFilter filter;
    dtPolyRef corridor[kLongestPath];
    int length = 0;
    // This gives the polygons to cross, and findStraightPath then pulls a line tight through them.
    // If the goal cannot be reached, Detour's corridor ends at the polygon nearest to it.
    query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, corridor, &length, kLongestPath);
    if (length == 0) return {};

    std::vector<Vec3> corners(kLongestPath);
    int count = 0;
    query->findStraightPath(&from.point.x, &to.point.x, corridor, length, &corners[0].x, nullptr, nullptr, &count,
                            kLongestPath);
    corners.resize(count);
    return corners;
}

Vec3 NavMesh::OnGround(Vec3 point) const {
    // An empty optional compares less than any height, so the first ground found always replaces
    // it.
    std::optional<float> highest;
    for (const Volume& ground : grounds) highest = std::max(highest, SurfaceHeight(ground, point));
    return {point.x, highest.value_or(point.y), point.z};
}

}  // namespace merinth
