#pragma once

#include "engine/scene/component.h"

namespace merinth {

class PlayerCharacter;

/// The active hero and the running sums of the equipment's bonuses. The totals add hero, equipment and talents.
class CharacterData : public Component, public Singleton<CharacterData> {
public:
    float GetTotalHP() const;
    float GetTotalAstralShield() const;
    float GetTotalAstralShieldDefence() const;
    float GetTotalDefence() const;
    float GetTotalEvasion() const;
    float GetTotalCriticalChance() const;
    float GetTotalCriticalDamage() const;
    float GetTotalSwordPower() const;
    float GetTotalSwordSpeed() const;
    float GetTotalBowPower() const;
    float GetTotalBowSpeed() const;
    float GetTotalBowDistance() const;
    float GetTotalMeleeEnemyAttackBonus() const { return MeleeEnemyAttackBonus; }
    float GetTotalDistanceEnemyAttackBonus() const { return DistanceEnemyAttackBonus; }

    Ref<PlayerCharacter> model;
    float Hp = 150;
    float AstralShield = 0, AstralShieldDefence = 0, AstralShieldRecover = 0;
    float Defence = 0, Evasion = 0, CritChance = 0, CritDamage = 0;
    float SwordAttack = 0, SwordSpeed = 0, BowAttack = 0, BowSpeed = 0, BowDistance = 0;
    float MeleeEnemyAttackBonus = 0, DistanceEnemyAttackBonus = 0;
    int HpPotionsCount = 0;
    /// Percent of full health that a potion restores.
    float HpPotionsEffect = 30;
};

}  // namespace merinth
