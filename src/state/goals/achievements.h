#pragma once

#include "engine/scene/component.h"
#include "toolkit/localisation/text_table.h"

namespace merinth {

struct DailyTask {
    bool CanBeClaimed() const { return !getReward && currProgress >= targetProgress; }

    std::string ident;
    /// Today's reward has been taken.
    bool getReward = false;
    int currProgress = 0;
    int targetProgress = 0;
};

/// A goal with rising steps. The step functions are for one that is not fully complete.
struct Achievement {
    int GetProgressStep() const { return completeSteps; }
    bool IsFullyComplete() const { return completeSteps >= std::ssize(steps); }
    /// `clipped` counts from the step before.
    int GetTargetProgress(bool clipped) const { return steps.at(completeSteps) - Base(clipped); }
    int GetCurrentProgress(bool clipped) const { return currProgress - Base(clipped); }
    bool IsCurrentStepComplete() const { return !IsFullyComplete() && currProgress >= steps[completeSteps]; }
    int GetRewardCount() const { return diamondsReward * (completeSteps + 1); }
    void SetCurrentStepComplete() { ++completeSteps; }

    std::string ident;
    /// For the first step; the second gives twice this, and so on.
    int diamondsReward = 0;
    TextId localizationDescrKey;
    bool showClampedProgress = false;
    int currProgress = 0;
    /// Cumulative targets.
    std::vector<int> steps;
    /// How many steps' rewards have been taken.
    int completeSteps = 0;

private:
    int Base(bool clipped) const { return clipped && completeSteps > 0 ? steps.at(completeSteps - 1) : 0; }
};

struct SecretPlace {
    std::string ident;
    bool finded = false;
};

/// The progress of daily tasks, achievements and the maps' secret places.
class Achievements : public Component, public Singleton<Achievements> {
public:
    void AddDailyProgress(std::string_view taskIdent, int progress);
    void AddAchievementProgress(std::string_view achivIdent, int progress);
    bool HasDailyActivity() const;
    bool HasCompleteAchievement() const;
    /// Three achievements are read from the state rather than counted.
    void UpdateCurrProgressForSpecialAchievements();
    /// Does nothing for a place that was already found.
    void FindSecretPlace(std::string_view placeIdent);

    std::vector<DailyTask> dailyTasks;
    std::vector<Achievement> achievements;
    std::vector<SecretPlace> secretPlaces;
};

}  // namespace merinth
