#pragma once

#include <memory>
#include <set>

#include "engine/navigation/nav_tile.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace merinth {

/// The walkable area. It follows the live scenery and obstacles by baking anew the tiles where they change.
class NavMesh {
public:
    /// A point on the mesh and the polygon that holds it.
    struct Spot {
        Vec3 point{0};
        unsigned polygon = 0;
    };

    NavMesh();

    /// Answers whether anything changed.
    bool Refresh();
    dtNavMesh& Tiles() { return *tiles; }

    std::optional<Spot> Nearest(Vec3 point, float reach) const;
    std::vector<Vec3> FindPath(Spot from, Spot to) const;
    /// The point at the exact height of the highest ground there.
    Vec3 OnGround(Vec3 point) const;

private:
    void Bake(NavTile tile);

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> tiles;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::vector<Landmark> landmarks;
    std::vector<Volume> grounds;
};

}  // namespace merinth
