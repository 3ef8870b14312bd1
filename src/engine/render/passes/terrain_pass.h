#pragma once

#include <list>

#include "engine/render/ground/terrain.h"
#include "engine/render/passes/posed_mesh.h"
#include "engine/render/view.h"

namespace merinth {

/// Keeps the live terrains' patches, each made when it first comes into view.
class TerrainPass {
public:
    /// Once a drawn frame, before the rest.
    void Update();
    /// With the program in use.
    void Draw(const View& view);
    /// Changes whenever a terrain does.
    int Revision() const { return revision; }

private:
    struct Patch {
        Bounds bounds;
        std::unique_ptr<LitBuffer> buffer;
    };
    struct Ground {
        bool IsCurrent() const;

        Ref<Terrain> terrain;
        int revision;
        Vec3 corner;
        bool detailed;
        std::vector<Patch> patches;
    };

    std::list<Ground> grounds;
    int revision = 0;
};

}  // namespace merinth
