#pragma once

#include "level/map/map_grid.h"

namespace merinth {

/// The node that holds colliders along the border of the solid ground, and obstacles along that of the water. Corners
/// are cut, so that characters slide along a slanting border.
Element DescribeUnseenWalls(const MapGrid& grid, const Element& map);

}  // namespace merinth
