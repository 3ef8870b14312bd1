#pragma once

#include <string>

#include "engine/scene/node.h"

// What the village's windows write alike.
namespace merinth {

class VillageBuilding;
struct VillagePrice;

constexpr int kVillageLevelText = 92, kVillageUpgradesText = 376;

/// "Level 1" for level 0.
std::string BuildingLevelCaption(int level);
/// The same in upper case.
std::string BuildingLevelTitle(int level);
/// Fills the counts of gold, diamonds and the four resources that the player holds.
void ShowVillageResources(const Node& header);
/// Shows the rows of `list` that the price has, each in its shortage colour.
void ShowVillagePrice(const Node& list, const VillagePrice& price);
/// What the buy and improve panels share: the player's resources, the building's name, its next level's price, and
/// whether it can be confirmed.
void ShowBuildOffer(const Node& panel, const VillageBuilding& building);

}  // namespace merinth
