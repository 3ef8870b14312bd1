#pragma once

#include "engine/render/ground/terrain_data.h"
#include "engine/render/mesh.h"

namespace merinth {

/// The faceted look of a terrain, in square patches that can be made and skipped one by one.
class TerrainMesh {
public:
    TerrainMesh(const TerrainData& data, bool detailed);

    int PatchCount() const { return patches.x * patches.y; }
    Bounds PatchBounds(int patch) const;
    Mesh Patch(int patch) const;

private:
    struct Corner {
        Vec3 position, color;
    };

    std::pair<glm::ivec2, glm::ivec2> CellsOf(int patch) const;
    Vec3 PositionAt(glm::ivec2 point) const;
    Corner CornerAt(glm::ivec2 point) const;
    void AddFacet(Mesh& mesh, const std::array<Corner, 3>& corners, float chance) const;

    const TerrainData& data;
    bool detailed;
    glm::ivec2 cells, patches;
};

}  // namespace merinth
