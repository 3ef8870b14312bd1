#include "combat/damage.h"
#include "combat/skills/passive_skill.h"
#include "engine/scene/declare.h"

// The skills that any hero may be offered during a run.
namespace merinth {

/// Arrows explode.
class PassiveArrowBomb : public PassiveSkill {
    void ApplySkill() override { player->arrowBomb = true; }
};
COMPONENT(PassiveArrowBomb, PassiveSkill) {}

/// The bow reaches further, in units.
class PassiveBowDistance : public PassiveSkill {
    void ApplySkill() override { player->bonusBowDistance += modificator; }
};
COMPONENT(PassiveBowDistance, PassiveSkill) {}

/// Arrows hit harder, in percent of the base.
class PassiveBowPower : public PassiveSkill {
    void ApplySkill() override { player->bonusBowPower += PercentOf(modificator, player->bowPower); }
};
COMPONENT(PassiveBowPower, PassiveSkill) {}

/// The bow shoots faster, in percent of the base.
class PassiveBowSpeed : public PassiveSkill {
    void ApplySkill() override { player->bonusBowSpeed += PercentOf(modificator, player->bowAttackSpeed); }
};
COMPONENT(PassiveBowSpeed, PassiveSkill) {}

/// Percent points of critical chance.
class PassiveCriticalChance : public PassiveSkill {
    void ApplySkill() override { player->bonusCritChance += modificator; }
};
COMPONENT(PassiveCriticalChance, PassiveSkill) {}

/// Percent points of critical damage.
class PassiveCriticalDamage : public PassiveSkill {
    void ApplySkill() override { player->bonusCritDamage += modificator; }
};
COMPONENT(PassiveCriticalDamage, PassiveSkill) {}

/// Percent points of defence.
class PassiveDefence : public PassiveSkill {
    void ApplySkill() override { player->bonusDefence += modificator; }
};
COMPONENT(PassiveDefence, PassiveSkill) {}

/// Blows may stun.
class PassiveEnemyStun : public PassiveSkill {
    void ApplySkill() override { player->canEnemyStun = true; }
};
COMPONENT(PassiveEnemyStun, PassiveSkill) {}

/// Percent points of evasion.
class PassiveEvasion : public PassiveSkill {
    void ApplySkill() override { player->bonusEvasion += modificator; }
};
COMPONENT(PassiveEvasion, PassiveSkill) {}

/// More health, now and at most, in percent of the base.
class PassiveHealth : public PassiveSkill {
    void ApplySkill() override {
        const int added = CutToInt(PercentOf(modificator, player->maxHp));
        player->bonusHp += added;
        player->RestoreHealth(added);
    }
};
COMPONENT(PassiveHealth, PassiveSkill) {}

/// The sword hits harder, in percent of the base.
class PassiveSwordPower : public PassiveSkill {
    void ApplySkill() override { player->bonusSwordPower += PercentOf(modificator, player->swordPower); }
};
COMPONENT(PassiveSwordPower, PassiveSkill) {}

/// The sword swings faster, in percent of the base.
class PassiveSwordSpeed : public PassiveSkill {
    void ApplySkill() override { player->bonusSwordSpeed += PercentOf(modificator, player->swordAttackSpeed); }
};
COMPONENT(PassiveSwordSpeed, PassiveSkill) {}

/// This percent of the damage dealt returns as health.
class PassiveVampiric : public PassiveSkill {
    void ApplySkill() override { player->vampricModificator += modificator; }
};
COMPONENT(PassiveVampiric, PassiveSkill) {}

/// Sword blows splash.
class PassiveWildSweep : public PassiveSkill {
    void ApplySkill() override { player->wildSweep = true; }
};
COMPONENT(PassiveWildSweep, PassiveSkill) {}

}  // namespace merinth
