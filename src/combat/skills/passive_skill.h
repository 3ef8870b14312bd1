#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merinth {

class Player;

/// Changes the hero for the rest of a level. Player::AddPassiveSkill makes the active copy of a template.
class PassiveSkill : public Component {
public:
    /// Once for each time the skill is taken.
    virtual void ApplySkill() {}
    /// For the skills that react to a blow.
    virtual void UpdateSkill() {}

    std::string GetName() const;
    std::string GetDescr() const;

    std::string ident;
    Asset<"sprite"> icon;
    std::string ruName, enName, ruDescr, enDescr;
    /// Taken again, it gains a level and applies again.
    bool canStack = false;
    /// Not offered at a level-up to a hero who holds it.
    bool onlyOne = false;
    int currLevel = 1;
    /// The skill's amount.
    float modificator = 0;
    Ref<Player> player;

protected:
    PassiveSkill() = default;
};

}  // namespace merinth
