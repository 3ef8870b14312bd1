#pragma once

#include <optional>
#include <vector>

#include "engine/physics/volume.h"

namespace merinth {

/// Something that shapes the walkable area.
struct Landmark {
    Volume volume;
    /// Walked on; otherwise walked round.
    bool isGround = false;

    bool operator==(const Landmark&) const = default;
};

/// The height of a terrain, or of a floor's level top, if it lies over or under the point.
std::optional<float> SurfaceHeight(const Volume& ground, Vec3 point);

/// One square of the navigation mesh, counted from the world's origin along x and z.
struct NavTile {
    static constexpr float kCellSize = 0.2f;
    static constexpr int kCells = 64;
    static constexpr float kSize = kCells * kCellSize;
    /// A tile looks this many cells into its neighbours.
    static constexpr int kBorder = 5;

    /// Detour's data for it, which the caller owns. Null where nothing is walkable.
    struct Data {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

    /// The tiles that something within these bounds has a say in.
    static std::vector<NavTile> Around(const Bounds& bounds);
    Data Bake(const std::vector<Landmark>& landmarks) const;

    auto operator<=>(const NavTile&) const = default;

    int x = 0, z = 0;
};

}  // namespace merinth
