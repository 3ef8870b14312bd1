#pragma once

#include <string_view>

// The tags and physics layers by which content tells the code what a collider belongs to.
namespace merinth {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kCrateTag = "Crate";
inline constexpr std::string_view kWallTag = "Wall";
inline constexpr std::string_view kFloorTag = "Floor";

/// Scenery that blocks an enemy's sight.
inline constexpr unsigned kSceneryMask = 1u << 6;
inline constexpr unsigned kHeroMask = 1u << 8;
/// What the hero attacks: enemies and crates.
inline constexpr unsigned kTargetMask = 1u << 9;

}  // namespace merinth
