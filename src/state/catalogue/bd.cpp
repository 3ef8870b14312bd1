/*
 * Answers questions about the catalogue by walking its node tree and record lists on each call.
 * Nothing is cached, so the results follow the progress stored in the LevelBD and Talent records
 * at once. Levels are reached in two ways: through the children of levelsContainer, or through the
 * separate list campaignsAkts.
 */
#include "state/catalogue/bd.h"

#include "engine/scene/declare.h"
#include "state/catalogue/level_bd.h"
#include "state/events/bd_level_event.h"
#include "state/heroes/player_character.h"
#include "state/idents.h"
#include "state/items/items_bd.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

RECORD(Talent) {
    FIELDS(ident, icon, nameLocalizId, descrLocalizId, currLevel, effect, isPercent);
}
RECORD(HubChestsRewards) {
    FIELDS(items, minGrade, maxGrade);
}

COMPONENT(BD, Component) {
    FIELDS(levelsContainer, eventsContainer, charactersContainer, itemsBD, gladiatorEventBD, campaignsAkts,
           contractsEventsLevel, talentsBD, blackMarketSlotsMAIN, passiveSkills, hubRegularChestRewards,
           hubRareChestRewards, buildingMillRewards);
}

std::string Talent::GetName() const {
    return VELMLocalizator::GetText(nameLocalizId);
}
std::string Talent::GetDescr() const {
    return VELMLocalizator::GetText(descrLocalizId);
}

// Searches two layers deep, acts and then their children, and the first matching name wins. Level
// names therefore have to be unique across acts, including the events' container.
Ref<LevelBD> BD::GetGameLevel(std::string_view levelName) const {
    for (const auto& act : levelsContainer->ChildNodes())
        for (const auto& level : act->ChildNodes())
            if (level->name == levelName) return level->Get<LevelBD>();
    return {};
}

// The name must belong to a level in the catalogue, because the lookup's result is used without a
// test for empty.
bool BD::CheckCampaignLevelIsComplete(std::string_view levelName, Difficult targetDifficult) const {
    return GetGameLevel(levelName)->IsComplete(targetDifficult);
}

int BD::GetCampaignLevelCompleteCount() const {
    int count = 0;
    // Adds one for each Campaign level won on Easy; levels of other types within an act are left
    // out, and wins on Medium or Hard add nothing.
    for (const auto& act : campaignsAkts)
        for (const auto& level : act->ChildrenWith<LevelBD>())
            count += level->levelType == LevelType::Campaign && level->easyComplete;
    return count;
}

// The index counts children of levelsContainer, not entries of campaignsAkts. Each level can add
// three wins: 4 levels with 6 wins among them give 600 / 12, or 50 percent. Unlike the count
// above, this takes in levels of any type.
float BD::GetCampaignAktProgress(int aktIndex) const {
    const auto levels = levelsContainer->Child(aktIndex).ChildrenWith<LevelBD>();
    int wins = 0;
    for (const auto& level : levels) wins += level->easyComplete + level->mediumComplete + level->hardComplete;
    return Ratio(wins * 100, 3 * levels.size());
}

int BD::GetAvailableContactsEventsCount() const {
    return std::ranges::count_if(contractsEventsLevel,
                                 [](const Ref<BdLevelEvent>& event) { return event->Available(); });
}

// Sums steps rather than talents: two talents at steps 3 and 1 give 4. Achievements copies this
// number into its "talents" progress.
int BD::GetTeachedTalentsCountSteps() const {
    int steps = 0;
    for (const Talent& talent : talentsBD) steps += talent.currLevel;
    return steps;
}

int BD::GetFullTeachedTalentsCount() const {
    return std::ranges::count_if(talentsBD, &Talent::TalentIsComplete);
}
// The effects are totals per step, not increments: with effects 5, 10 and 15 and two steps learned
// the result is 10. Before the first step it is 0.
float BD::GetTalentEffect(std::string_view talentIdent) const {
    return RequireIdent(talentsBD, talentIdent).GetCurrEffect();
}
std::vector<Ref<PlayerCharacter>> BD::Heroes() const {
    return charactersContainer->ChildrenWith<PlayerCharacter>();
}

}  // namespace merinth
