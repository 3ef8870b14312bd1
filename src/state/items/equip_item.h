#pragma once

#include "engine/scene/component.h"
#include "state/items/attribute.h"

namespace merinth {

class GameItem;

/// The bonus that one grade of a piece of equipment unlocks.
struct ItemOption {
    enum class Option {
        Health,
        Defence,
        Evasion,
        CritChance,
        CritDamage,
        SwordSpeed,
        BowSpeed,
        AstralShield,
        AstralRecover,
        AstralDefence,
        ShootDistance,
        MeleeDamage,
        DistanceDamage,
        HpPotion,
        HpPotionEffect,
        SwordAttack,
        BowAttack
    };

    void AddOptionEffectToCharacter() const { ChangeSums(1); }
    void RemoveOptionEffectFromCharacter() const { ChangeSums(-1); }
    std::string GetOptionDescription() const;

    Option option = Option::Health;
    float modificator = 0;
    bool isPercentValue = false;

private:
    void ChangeSums(int sign) const;
};

/// The equipment side of an item: a main value that grows with grade and enchanting, and an option for each grade.
class EquipItem : public Component {
public:
    /// Removing takes away exactly what applying added, whatever has changed since.
    void ApplyItemBonusForCharacter();
    void RemoveItemBonusFromCharacter();

    float GetAttributeValue() const;
    std::string GetAttributeDescription() const;
    std::string GetAttributeDescriptionWithValue(bool withNextImpoveValue) const;
    /// For grades 1 to 4.
    const ItemOption& OptionOfGrade(int grade) const;

    int GetMaxEnchantLevel() const;
    int GetRequiredGoldForEnchant() const;
    int GetRequiredItemCountForEnchant() const;
    bool CanImprove() const;
    int GetDissolveGoldCount() const;
    int GetDissolveItemCount() const;

    Attribute attribute = Attribute::Health;
    float attributeValue = 10;
    float attributeGradeBonus = 5;
    float attributeEnchantBonus = 3;
    bool isPercentValue = false;
    int enchant = 0;
    int goldModificatorForEnchant = 100;
    Ref<GameItem> itemForEnchant;
    ItemOption grade1Option, grade2Option, grade3Option, grade4Option;
    /// Not yet looked at.
    bool newMarker = true;

private:
    int Grade() const;
    float EnchantPart(int levels) const;

    float appliedValue = 0;
    int appliedGrade = 0;
};

}  // namespace merinth
