/*
 * Answers height queries on placed terrain and counts changes to its data. Queries take world
 * points and subtract the node's position first.
 */
#include "engine/render/ground/terrain.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Terrain, Component) {
    FIELDS(data, detailed);
}

std::optional<float> Terrain::GroundAt(Vec3 point) {
    std::optional<float> highest;
    for (const Terrain* terrain : AllLive())
        if (terrain->Covers(point)) highest = std::max(highest, std::optional(terrain->HeightAt(point)));
    return highest;
}

float Terrain::HeightAt(Vec3 point) const {
    const Vec3 corner = Position(), local = point - corner;
    return corner.y + data->InterpolatedHeight(Ratio(local.x, data->size.x), Ratio(local.z, data->size.z));
}

bool Terrain::Covers(Vec3 point) const {
    const Vec3 local = point - Position();
    return local.x >= 0 && local.z >= 0 && local.x <= data->size.x && local.z <= data->size.z;
}

TerrainData& Terrain::Edit() {
    // Makes the next Revision see a difference. Several edits before that call count as one.
    countedData = {};
    return data.Own();
}

int Terrain::Revision() const {
    if (std::exchange(countedData, data) != data) ++revision;
    return revision;
}

}  // namespace merinth
