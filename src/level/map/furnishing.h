#pragma once

#include "engine/core/random.h"
#include "level/map/landform.h"

namespace merinth {

/// Puts the templates that a map's letters name onto the land, each in the holder of its resource folder.
class Furnishing {
public:
    /// `tier` goes to every template that takes one. `earlier` is the pictures of the level's maps before this one.
    Furnishing(const MapGrid& grid, const Landform& land, const Element& map, std::string tier, std::string earlier);

    /// A node of one of the key's templates, with the key's parameters and overrides.
    Element NodeOf(const Element& key);
    /// "[ENEMY]", "[INTERACT]", "[SPECIAL]" or "[ENVIRONMENT]", with what stands in it.
    Element& Holder(const std::string& name);

private:
    using Index = MapGrid::Index;

    void Furnish(Index index);
    void Link(Index index);
    void Rail(Index index);
    void AddWrittenNode(const Element& node);
    void Put(Element node, Vec3 place, float yaw, const std::string& holder);
    /// How many more cells of the same letter follow in this direction.
    int RunLength(Index index, Index side) const;
    /// Whether the way through the run of this cell's letter leads along x.
    bool IsCrossedSideways(Index index) const;
    Vec3 PlaceOf(Index index, Vec2 shift) const;

    const MapGrid& grid;
    const Landform& land;
    const Element& map;
    std::string tier;
    /// One letter for each thing that has been placed in the level.
    std::string placed;
    Rng rng;
    std::map<std::string, Element> holders;
};

}  // namespace merinth
