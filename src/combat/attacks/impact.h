#pragma once

#include "combat/hero/player.h"

namespace merinth {

/// Where blows are aimed, from a character's feet.
inline constexpr Vec3 kChestHeight{0, 1, 0};

/// The sparks of a blow that landed on whoever stands at `position`.
void ShowImpact(Vec3 position, bool isCrit);

/// Deals a fifth of the hero's blow to each living enemy in the sphere but the one struck, and breaks the crates there.
void Splash(Vec3 centre, float radius, float blow, Player::WeaponTypes weapon, Ref<Node> struck);

}  // namespace merinth
