#pragma once

#include "engine/render/ground/terrain_data.h"
#include "engine/render/listed.h"

namespace merinth {

/// Ground that reaches from its node along +x and +z. The node's rotation and scale do not count.
class Terrain : public Listed<Terrain> {
public:
    /// The height of the highest live terrain at this point's x and z, if there is one.
    static std::optional<float> GroundAt(Vec3 point);

    /// The height in the world at this point's x and z; beyond the edge, that of the edge.
    float HeightAt(Vec3 point) const;
    bool Covers(Vec3 point) const;

    /// The data, to be changed now. Other holders of the same data keep what they had.
    TerrainData& Edit();
    /// Differs after every Edit and whenever `data` was replaced, so that what is made from it can be remade.
    int Revision() const;

    Shared<TerrainData> data;
    /// Off, it is drawn in its plain paint, without patches and facets of other shades.
    bool detailed = true;

private:
    mutable Shared<TerrainData> countedData;
    mutable int revision = 0;
};

}  // namespace merinth
