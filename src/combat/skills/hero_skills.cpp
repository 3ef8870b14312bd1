#include "combat/damage.h"
#include "combat/skills/passive_skill.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "level/interface/ui.h"
#include "state/catalogue/bd.h"

// The skills that a roster hero brings along. The reacting ones are called by their idents.
namespace merinth {

/// Grants one of the run's skills at random, and shows which.
class CharPassiveBlessing : public PassiveSkill {
    void ApplySkill() override {
        const PassiveSkill& gift = Random::Pick(BD::Instance()->passiveSkills)->Require<PassiveSkill>();
        player->AddPassiveSkill(gift);

        const std::string window = "SafeArea/[WINDOWS]/SKILL_BLESSING";
        UI& ui = *UI::Instance();
        ui.SetSprite(window + "/Window/SkillPanel/Frame/Icon", gift.icon);
        ui.SetText(window + "/Window/SkillPanel/Name", gift.GetName());
        ui.SetText(window + "/Window/SkillPanel/Descr", gift.GetDescr());
        ui.SetActive(window, true);
    }
};
COMPONENT(CharPassiveBlessing, PassiveSkill) {}

/// The astral shield shrugs off this many percent more.
class CharPassiveBlueSteel : public PassiveSkill {
    void ApplySkill() override { player->astralShieldDefence += modificator; }
};
COMPONENT(CharPassiveBlueSteel, PassiveSkill) {}

/// Critical blows against the hero count as plain ones.
class CharPassiveGuardianAngel : public PassiveSkill {
    void ApplySkill() override { player->noCritHit = true; }
};
COMPONENT(CharPassiveGuardianAngel, PassiveSkill) {}

/// Both weapons are faster.
class CharPassiveImpetuosity : public PassiveSkill {
    static constexpr float kSpeedPercent = 10;

    void ApplySkill() override { player->AddWeaponSpeedPercent(kSpeedPercent); }
};
COMPONENT(CharPassiveImpetuosity, PassiveSkill) {}

/// Level::LevelUP gives more to the hero who holds it.
class CharPassivePersonalGrowth : public PassiveSkill {};
COMPONENT(CharPassivePersonalGrowth, PassiveSkill) {}

/// Answers one blow in a level: the first that leaves the hero low on health.
class WoundSkill : public PassiveSkill {
protected:
    bool FirstFallsTo(float healthPercent) {
        return player->hp <= PercentOf(healthPercent, player->GetMaxHP()) && !std::exchange(apply, true);
    }

private:
    bool apply = false;
};

/// Evasion when nearly dead.
class CharPassiveCaution : public WoundSkill {
    static constexpr float kHealthPercent = 20, kEvasion = 10;

    void UpdateSkill() override {
        if (FirstFallsTo(kHealthPercent)) player->bonusEvasion += kEvasion;
    }
};
COMPONENT(CharPassiveCaution, PassiveSkill) {}

/// Critical chance when badly hurt.
class CharPassivePainRage : public WoundSkill {
    static constexpr float kHealthPercent = 30, kCritChance = 5;

    void UpdateSkill() override {
        if (FirstFallsTo(kHealthPercent)) player->bonusCritChance += kCritChance;
    }
};
COMPONENT(CharPassivePainRage, PassiveSkill) {}

/// Grows a step with each of the hero's first few critical blows.
class StreakSkill : public PassiveSkill {
protected:
    static constexpr float kStepPercent = 3;

    bool TakeStep() {
        if (steps == kMostSteps) return false;
        ++steps;
        return true;
    }

private:
    static constexpr int kMostSteps = 5;

    int steps = 0;
};

/// Critical blows build up power.
class CharPassiveNimbleHands : public StreakSkill {
    void UpdateSkill() override {
        if (TakeStep()) player->AddWeaponPowerPercent(kStepPercent);
    }
};
COMPONENT(CharPassiveNimbleHands, PassiveSkill) {}

/// Critical blows build up speed.
class CharPassiveTornado : public StreakSkill {
    void UpdateSkill() override {
        if (TakeStep()) player->AddWeaponSpeedPercent(kStepPercent);
    }
};
COMPONENT(CharPassiveTornado, PassiveSkill) {}

}  // namespace merinth
