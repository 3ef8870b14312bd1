#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

// Questions to the colliders. A mask has one bit for each layer that counts.
namespace merinth {

inline constexpr unsigned kAllLayers = ~0u;
inline constexpr float kLongestRay = 2000;

struct RayHit {
    Ref<Node> node;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The first collider along the ray, triggers included. One that holds the origin is not met.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kLongestRay, unsigned mask = kAllLayers);
/// The nodes whose colliders reach into the sphere, in the order they were switched on.
std::vector<Ref<Node>> OverlapSphere(Vec3 center, float radius, unsigned mask = kAllLayers);
/// The two no longer meet, until one of them is switched off.
void IgnoreCollision(const Collider& a, const Collider& b);

}  // namespace merinth
