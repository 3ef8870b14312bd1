#pragma once

#include "engine/ui/widget.h"
#include "state/common.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"

// Each fills and shows a tile with the children of the template "Slot": "Grade", "Icon" and "_count".
namespace merinth {

/// The frame takes the grade's colour; grade 0 has none.
void FillItemTile(Node& tile, const Sprite& icon, int grade, const Caption& count);
/// For an item that the player owns, on the template "ItemTile": the size of a stack, or "_enchant".
void FillItemTile(Node& tile, const GameItem& item);
/// "+3"; nothing for an item that is not enchanted.
std::string EnchantText(const GameItem& item);
/// As a reward reads: "x5", or nothing for a count of 0.
void FillRewardTile(Node& tile, const Sprite& icon, int grade, int count);
inline void FillRewardTile(Node& tile, const TripleList& line) {
    FillRewardTile(tile, line.value1->icon, line.value2, line.value3);
}

}  // namespace merinth
