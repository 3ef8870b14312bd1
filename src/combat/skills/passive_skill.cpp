/*
 * Declares the fields that content can set on a passive skill, and chooses the Russian or English
 * text for its name and description.
 */
#include "combat/skills/passive_skill.h"

#include "engine/scene/declare.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(PassiveSkill, Component) {
    FIELDS(ident, icon, ruName, enName, ruDescr, enDescr, canStack, onlyOne, currLevel, modificator);
}

std::string PassiveSkill::GetName() const {
    return RussianOrEnglish(ruName, enName);
}

std::string PassiveSkill::GetDescr() const {
    return RussianOrEnglish(ruDescr, enDescr);
}

}  // namespace merinth
