/*
 * Does the bookkeeping that follows the end of a level. A win raises flags looked up by scene
 * name, some in Settings and some in the Provider's custom variables. A counter in Settings
 * decides when an interstitial is due: ShowLevelEndInterstitial raises it up to
 * provider.interstitialCounter and then restarts it, and PostponeInterstitial takes one off.
 */
#include "level/result/level_aftermath.h"

#include "engine/platform/settings.h"
#include "state/player/provider.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {
namespace {

// Holds a running count, not a yes or no; a missing entry reads as 1.
constexpr const char* kLevelsSinceInterstitial = "INTERSTITIAL_SHOWED";
constexpr int kLastLevel = 55;

constexpr std::pair<std::string_view, const char*> kSettingsArmed[] = {{"Level1", "TUTORIAL_FirstHubTutor"},
                                                                       {"Level5", "TUTORIAL_ChangeAktHubTutor"}};
constexpr std::pair<std::string_view, const char*> kVariablesArmed[] = {{"Level2", "tutorial_highlight_equip"},
                                                                        {"Level3", "tutorial_highlight_talents"},
                                                                        {"Level4", "tutorial_highlight_shop"},
                                                                        {"Level5", "tutorial_first_build"}};
constexpr std::string_view kLevelsWithoutInterstitial[] = {"Level1", "Level2", "Level3", "Level4",
                                                           "Level5", "Level6", "Level7", "Puzzle1"};

}  // namespace

void NoteWonLevel(const std::string& sceneName) {
    Provider& provider = *Provider::Instance();
    // A flag is raised from 0 alone, so winning the level again does not reset a value that has
    // since moved on.
    for (auto [level, setting] : kSettingsArmed)
        if (level == sceneName && Settings::GetInt(setting) == 0) Settings::SetInt(setting, 1);
    for (auto [level, variable] : kVariablesArmed)
        if (level == sceneName && provider.GetCustomVariableValue(variable) == 0)
            provider.SetCustomVariableValue(variable, 1);

    constexpr const char* kCompleted = "game_complete_last_level";
    // The stored mark is the level's number, so raising kLastLevel lets the event be sent once
    // more for the new last level.
    if (sceneName == fmt::format("Level{}", kLastLevel) && provider.GetCustomVariableValue(kCompleted) != kLastLevel) {
        CollectAnalytics::Instance()->SendGameCompleteEvent(sceneName);
        provider.SetCustomVariableValue(kCompleted, kLastLevel);
    }
}

void ShowLevelEndInterstitial(const std::string& sceneName) {
    Provider& provider = *Provider::Instance();
    if (std::ranges::count(kLevelsWithoutInterstitial, sceneName) || provider.interstitialCounter == -1) return;

    // With an interstitialCounter of 3, the first end reads 1 and stores 2, the second stores 3,
    // and the third shows the ad and starts again at 1.
    const int levelsSince = Settings::GetInt(kLevelsSinceInterstitial, 1);
    if (levelsSince < provider.interstitialCounter) return Settings::SetInt(kLevelsSinceInterstitial, levelsSince + 1);
    provider.AddWatchedAds();
    Settings::SetInt(kLevelsSinceInterstitial, 1);
    AdsManager::Instance()->ShowInterstitial(false);
}

void PostponeInterstitial() {
    // From 1 this goes to 0, which costs one more level end before the count is reached.
    Settings::SetInt(kLevelsSinceInterstitial, SaturatingAdd(Settings::GetInt(kLevelsSinceInterstitial, 1), -1));
}

}  // namespace merinth
