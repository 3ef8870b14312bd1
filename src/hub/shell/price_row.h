#pragma once

#include "engine/scene/node.h"
#include "state/common.h"

// Each path leads from the node to a label or a button.
namespace merinth {

class GameItem;

/// Colours the label in `shortage` when the player holds less than is needed, else white. Returns whether they hold
/// enough.
bool ColorByShortage(const Node& node, std::string_view path, int needed, int held, Color shortage = Common::Orange);
/// Also writes the amount needed into it.
bool ShowPrice(const Node& node, std::string_view path, int needed, int held, Color shortage = Common::Orange);
/// "Gold: 350", coloured likewise.
bool ShowGoldCost(const Node& node, std::string_view path, const std::string& name, int needed);
/// "Hero Rune: 2 / 5", with what the bag holds first, coloured likewise.
bool ShowMaterialCost(const Node& node, std::string_view path, const GameItem& material, int needed);
/// For the button of a limited offer, which has a "Marker": it is locked and bare once no uses are left.
void ShowUsesLeft(const Node& node, std::string_view path, int usesLeft);

}  // namespace merinth
