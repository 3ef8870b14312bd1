#pragma once

#include "level/map/landform.h"

namespace merinth {

/// The node that holds what the <scatter> rules of the biome and the map strew over the land. None of it has a
/// collider: it is either small or out of reach.
Element DescribeDressing(const Landform& land, const Element& biome, const Element& map);

}  // namespace merinth
