#pragma once

#include "combat/hero/player.h"

namespace merinth {

/// A share of the hero's full health, which neither defence nor evasion lessens.
void HurtHero(Player& hero, float percent = 20);
/// What a turret does to the hero or enemy on this node. Returns whether it was one of them.
bool HurtWithTurret(Node& victim, Player::WeaponTypes weapon);

}  // namespace merinth
