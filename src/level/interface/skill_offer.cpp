/*
 * Draws skills one at a time until the offer is full or no candidate is left.
 */
#include "level/interface/skill_offer.h"

#include "combat/hero/player.h"
#include "combat/skills/passive_skill.h"
#include "engine/core/random.h"
#include "state/catalogue/bd.h"

namespace merinth {

std::vector<Ref<PassiveSkill>> DrawSkillOffer(int count, Ref<Player> holder) {
    std::vector<Ref<PassiveSkill>> offer;
    const auto qualifies = [&](const Ref<Node>& entry) {
        const PassiveSkill& skill = entry->Require<PassiveSkill>();
        if (holder && skill.onlyOne && holder->HasPassiveSkill(skill.ident)) return false;
        // The offer is captured by reference, so each draw sees the skills already chosen and does
        // not repeat their idents.
        return std::ranges::none_of(offer, [&](const auto& offered) { return offered->ident == skill.ident; });
    };
    while (std::ssize(offer) < count) {
        const auto drawn = Random::PickAmong(BD::Instance()->passiveSkills, qualifies);
        // With nothing left to draw the loop must end here, and the offer stays shorter than
        // asked.
        if (!drawn) break;
        offer.push_back((*drawn)->Get<PassiveSkill>());
    }
    return offer;
}

}  // namespace merinth
