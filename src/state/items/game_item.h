#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace merinth {

/// Any item: a prototype in the folder "_ITEMS", or a copy of one in the bag or an equipment slot.
class GameItem : public Component {
public:
    enum class ItemType { Equipment, Consumable, Other, Resources };
    enum class EquipSlot { Sword, Bow, Shield, Arrow, Armor, Belt, Ring, Pendant };

    static constexpr int kHighestGrade = 4;

    std::string GetName() const;
    std::string GetDescr() const;
    std::string GetRarityName() const;
    Node& GetBagSectionForItem() const;
    int GetTotalPriceGOLD(int targetGrade) const;
    int GetTotalPriceDIAMONDS(int targetGrade) const;

    std::string ident;
    Sprite icon;
    std::string ruName, enName, ruDescr, enDescr;
    int grade = 0;
    /// Stackable: the bag holds one object with a count.
    bool multicount = false;
    int count = 1;
    ItemType itemType = ItemType::Consumable;
    EquipSlot equipSlot = EquipSlot::Sword;
    /// Its look on the ground.
    Ref<Node> dropGo;
    /// At grade 0.
    int goldPrice = 0, diamondsPrice = 0;
};

/// Makes its item a pack of equipment.
class RandomEquip : public Component {
public:
    GameItem& Calculate() const;

    std::vector<Ref<GameItem>> equip1;
};

/// Makes its item a pack of enchanting scrolls.
class RandomRecipe : public Component {
public:
    GameItem& GetRecipe() const;

    std::vector<Ref<GameItem>> receipes;
};

}  // namespace merinth
