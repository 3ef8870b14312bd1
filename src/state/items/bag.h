#pragma once

#include "engine/scene/component.h"

namespace merinth {

class GameItem;

/// The currencies and the inventory. The items are the children of five section nodes, in display order. Callers test
/// the funds before they spend, and save afterwards.
class Bag : public Component, public Singleton<Bag> {
public:
    void AddGold(int count);
    void RemoveGold(int count);
    void AddDiamonds(int count);
    void RemoveDiamonds(int count) { AddDiamonds(-count); }

    /// A stackable item joins its stack. Any other gives one copy, whatever the count; a grade of -1 keeps its own.
    GameItem& AddItemInBag(const GameItem& item, int count, int grade);
    bool HasItemInBag(std::string_view ident) const;
    Ref<GameItem> GetItemInBag(std::string_view ident) const;
    int GetItemCount(std::string_view ident) const;
    void RemoveItemFromBag(GameItem& item, int count);
    void RemoveItemFromBag(std::string_view ident, int count);

    /// The weapons, then the armour. What is worn is not in the bag.
    std::vector<Ref<GameItem>> EquipmentItems() const;
    bool HaveNewEquipItems() const;
    static bool HasAdSkipper();
    /// By grade, highest first, then by ident. Without `force`, only where an item was added since.
    void SortBag(bool force);
    void SortWeaponsCategory();
    void SortArmorCategory();

    /// Weapons, armour, consumables, resources, other.
    std::array<Ref<Node>, 5> Sections() const;

    int gold = 0, diamonds = 0, ancientGold = 0;
    Ref<Node> weaponsSection, armorSection, consumableSection, resourcesSection, otherSection;
    bool weaponsSorted = false, armorSorted = false;
};

}  // namespace merinth
