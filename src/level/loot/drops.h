#pragma once

#include "engine/scene/component.h"

namespace merinth {

class GameItem;
class Loot;

/// Throws out the item's drop model, which then flies to the hero.
void ShowDrop(const GameItem& item, Vec3 position);
/// Adds about the level's `levelGoldDrop`, plus `extra`, to the tally and throws out the coins.
void DropLevelGold(Vec3 position, int extra = 0);
/// Rolls each row of the table, with `extraChance` more percent; what passes joins the tally and is thrown out.
void DropLoot(Ref<Loot> table, float extraChance, Vec3 position);
/// Lets a copy of the floating label show what was found, above `place`.
void ShowFoundItem(const Node& informerTemplate, const Node& place, const GameItem& item, int count);

}  // namespace merinth
