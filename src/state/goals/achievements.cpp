/*
 * Tracks daily tasks, achievements and secret places by their ident. Most progress is pushed in by
 * game events through the two Add methods, while three achievements are copied from the player's
 * state by UpdateCurrProgressForSpecialAchievements and are as fresh as its last call.
 */
#include "state/goals/achievements.h"

#include "engine/scene/declare.h"
#include "state/catalogue/bd.h"
#include "state/heroes/player_character.h"
#include "state/idents.h"
#include "state/player/provider.h"
#include "state/upper_floors.h"

namespace merinth {

RECORD(DailyTask) {
    FIELDS(ident, getReward, currProgress, targetProgress);
}
RECORD(Achievement) {
    FIELDS(ident, diamondsReward, localizationDescrKey, showClampedProgress, currProgress, steps, completeSteps);
}
RECORD(SecretPlace) {
    FIELDS(ident, finded);
}

COMPONENT(Achievements, Component) {
    FIELDS(dailyTasks, achievements, secretPlaces);
    OPERATIONS(FindSecretPlace);
}

void Achievements::AddDailyProgress(std::string_view taskIdent, int progress) {
    int& current = RequireIdent(dailyTasks, taskIdent).currProgress;
    // Progress is not cut at the target, but it stops at the limit of int instead of wrapping to a
    // negative number.
    current = SaturatingAdd(current, progress);
}

void Achievements::AddAchievementProgress(std::string_view achivIdent, int progress) {
    int& current = RequireIdent(achievements, achivIdent).currProgress;
    current = SaturatingAdd(current, progress);
}

bool Achievements::HasDailyActivity() const {
    return std::ranges::any_of(dailyTasks, &DailyTask::CanBeClaimed);
}
bool Achievements::HasCompleteAchievement() const {
    return std::ranges::any_of(achievements, &Achievement::IsCurrentStepComplete);
}

// Assigns instead of adding, so repeated calls do no harm, but anything added to these three by
// AddAchievementProgress is overwritten.
void Achievements::UpdateCurrProgressForSpecialAchievements() {
    int heroLevels = 0;
    // Heroes start at level 1, which earns nothing: heroes at levels 1, 3 and 5 give 0 + 2 + 4 =
    // 6.
    for (const auto& hero : BD::Instance()->Heroes()) heroLevels += hero->currLevel - 1;
    RequireIdent(achievements, "talents").currProgress = BD::Instance()->GetTeachedTalentsCountSteps();
    RequireIdent(achievements, "hero").currProgress = heroLevels;
    RequireIdent(achievements, "level_up").currProgress = Provider::Instance()->playerLevel;
}

void Achievements::FindSecretPlace(std::string_view placeIdent) {
    // Sets the flag and reads its old value in one step, so finding a place again ends here
    // without a second pop-up.
    if (std::exchange(RequireIdent(secretPlaces, placeIdent).finded, true)) return;
    // Outside the hub there is no view to show the pop-up, yet the place stays marked as found.
    if (HubView* hub = HubView::Current()) hub->ShowSecretZonePopUp();
}

}  // namespace merinth
