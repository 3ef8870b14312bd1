#include "level/run/level_analytics.h"

//@includes

namespace merinth {
namespace {

constexpr const char* kNowPlaying = "LEVEL_NOW_PLAY";
constexpr const char* kTotalPlayed = "Total_Level_Played";
constexpr const char* kTotalProgress = "Total_Level_Progress";

/// Also the key of the setting that holds the level's number in the order of first starts.
std::string LevelKey() { return ToLower(SceneName()); }

AnalyticsParameters RunParameters() {
    const Provider& provider = *Provider::Instance();
    return {{"level_number", Settings::GetInt(LevelKey())},
            {"level_name", LevelKey()},
            {"level_count", Settings::GetInt(kTotalPlayed)},
            {"level_diff", ToLower(ToText(provider.levelDifficult))},
            {"level_loop", 0},
            {"level_random", 0},
            {"level_type", ToLower(ToText(provider.targetLevel->levelType))}};
}

void ReportFirstStart(const Level& level, const std::string& key) {
    const int number = Settings::GetInt(kTotalProgress, 1);
    Settings::SetInt(key, number);
    Settings::SetInt(kTotalProgress, SaturatingAdd(number, 1));

    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    analytics.LogEvent("level_start_first", {{"level_name", key}});
    if (key == "level5" || key == "level10" || key == "level15" || key == "level20")
        analytics.LogEvent("level_start_" + key);
    if (level.levelType == LevelType::Campaign && !Contains(key, "puzzle"))
        analytics.LogUserCustomAttribute("Max Game Level", key);
}

}  // namespace

void ReportLevelStart(const Level& level) {
    const std::string key = LevelKey();
    if (Settings::GetInt(key) == 0) ReportFirstStart(level, key);
    Settings::SetInt(kTotalPlayed, SaturatingAdd(Settings::GetInt(kTotalPlayed), 1));
    const AnalyticsParameters parameters = RunParameters();

    // Every start of an event counts as a first one.
    if (Provider::Instance()->targetLevel->levelType == LevelType::Event) Settings::SetInt(key, 0);
    if (!level.LevelEnd) Settings::SetInt(kNowPlaying, 1);
    CollectAnalytics::Instance()->LogUserCounterAttribute("Levels played", 1);
    CollectAnalytics::Instance()->LogEventNow("level_start", parameters);
}

void StoreUnfinishedLevel(const Level& level) {
    const Provider& provider = *Provider::Instance();
    LevelFinishEvent record;
    record.level_name = LevelKey();
    record.level_number = Settings::GetInt(LevelKey());
    record.level_count = Settings::GetInt(kTotalPlayed);
    record.level_diff = ToLower(ToText(provider.levelDifficult));
    record.level_type = ToLower(ToText(provider.targetLevel->levelType));
    record.result = "game_closed";
    record.time = CutToInt(level._levelTotalTime);
    record.progress = level.GetLevelProgressCount();
    Settings::SetString("Finish_Leave_Event", record.ToJson());
}

void ReportLevelFinish(const Level& level, const std::string& result) {
    AnalyticsParameters parameters = RunParameters();
    parameters.insert(parameters.end(), {{"result", result},
                                         {"time", CutToInt(level._levelTotalTime)},
                                         {"progress", level.GetLevelProgressCount()},
                                         {"continue", 0},
                                         {"game_fps", UI::Instance()->fpsCounter->GetLastSamples()}});
    CollectAnalytics::Instance()->LogEventNow("level_finish", parameters);
}

void ForgetUnfinishedLevel() { Settings::SetInt(kNowPlaying, 0); }

}  // namespace merinth
