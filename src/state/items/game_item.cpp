/*
 * Answers what the rest of the game asks of an item: its texts, its bag section and its price at a
 * given grade. The two pack types draw one of their listed items at random.
 */
#include "state/items/game_item.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "state/items/bag.h"
#include "state/items/equipment.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

// The factor for grades 0 to 4 is 1, 2, 4, 7 and 11, so a base of 100 costs 700 at grade 3. A
// negative grade gives the plain base.
int PriceAtGrade(int base, int grade) {
    return grade < 0 ? base : base * (1 + grade * (grade + 1) / 2);
}

}  // namespace

ENUM(GameItem::ItemType, Equipment, Consumable, Other, Resources);
ENUM(GameItem::EquipSlot, Sword, Bow, Shield, Arrow, Armor, Belt, Ring, Pendant);

COMPONENT(GameItem, Component) {
    FIELDS(ident, icon, ruName, enName, ruDescr, enDescr, grade, multicount, count, itemType, equipSlot, dropGo,
           goldPrice, diamondsPrice);
}
COMPONENT(RandomEquip, Component) {
    FIELDS(equip1);
}
COMPONENT(RandomRecipe, Component) {
    FIELDS(receipes);
}

std::string GameItem::GetName() const {
    return RussianOrEnglish(ruName, enName);
}
std::string GameItem::GetDescr() const {
    return RussianOrEnglish(ruDescr, enDescr);
}

// Grades 0 to 3 use the consecutive texts 6 to 9; every other grade gets the legendary text.
std::string GameItem::GetRarityName() const {
    constexpr int kCommonText = 6, kLegendaryText = 275;
    return grade >= 0 && grade < kHighestGrade ? VELMLocalizator::GetText(kCommonText + grade)
                                               : VELMLocalizator::GetUpperText(kLegendaryText);
}

Node& GameItem::GetBagSectionForItem() const {
    const Bag& bag = *Bag::Instance();
    switch (itemType) {
        // This relies on the order of EquipSlot: Sword to Arrow count as weapons, whatever comes
        // later as armour.
        case ItemType::Equipment: return *(equipSlot <= EquipSlot::Arrow ? bag.weaponsSection : bag.armorSection);
        case ItemType::Consumable: return *bag.consumableSection;
        case ItemType::Resources: return *bag.resourcesSection;
        default: return *bag.otherSection;
    }
}

int GameItem::GetTotalPriceGOLD(int targetGrade) const {
    return PriceAtGrade(goldPrice, targetGrade);
}
int GameItem::GetTotalPriceDIAMONDS(int targetGrade) const {
    return PriceAtGrade(diamondsPrice, targetGrade);
}

GameItem& RandomEquip::Calculate() const {
    return *Random::Pick(equip1);
}
GameItem& RandomRecipe::GetRecipe() const {
    return *Random::Pick(receipes);
}

}  // namespace merinth
