/*
 * Reports a level's start and finish to analytics, and stores a "game_closed" record for a run
 * that never ends. All three build on DescribeRun, which joins the level's clock and progress with
 * the provider's choices and counters kept in the settings. ReportLevelStart has to run before the
 * other two, because it raises the played total that they read.
 */
#include "level/run/level_analytics.h"

#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "level/interface/ui.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/catalogue/level_type.h"
#include "state/player/provider.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/analytics/level_finish_event.h"
#include "toolkit/behaviours/fps_counter.h"

namespace merinth {
namespace {

constexpr const char* kTotalPlayed = "Total_Level_Played";
constexpr const char* kTotalProgress = "Total_Level_Progress";
constexpr auto kEveryTime = CollectAnalytics::CollectType::Infinity;

/// Also the key of the setting that holds the level's number in the order of first starts.
std::string LevelKey() {
    // The comparisons with "level5" and "puzzle" below rely on the lower case.
    return ToLower(SceneName());
}

LevelFinishEvent DescribeRun(const Level& level, const std::string& result) {
    const Provider& provider = *Provider::Instance();
    return {.level_number = Settings::GetInt(LevelKey()),
            .level_name = LevelKey(),
            .level_count = Settings::GetInt(kTotalPlayed),
            .level_diff = ToLower(ToText(provider.levelDifficult)),
            .level_type = ToLower(ToText(provider.targetLevel->levelType)),
            .result = result,
            .time = CutToInt(level._levelTotalTime),
            .progress = level.GetLevelProgressCount()};
}

// kTotalProgress holds the next free number, not the last one given. The first level ever started
// takes 1 and leaves 2, so the next new level takes 2.
void ReportFirstStart(const Level& level, const std::string& key) {
    const int number = Settings::GetInt(kTotalProgress, 1);
    Settings::SetInt(key, number);
    Settings::SetInt(kTotalProgress, SaturatingAdd(number, 1));

    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    analytics.LogEvent("level_start_first", "level_name", key, false, kEveryTime);
    if (key == "level5" || key == "level10" || key == "level15" || key == "level20")
        analytics.LogEvent("level_start_" + key);
    // A replay doesn't come here, so going back to an earlier level leaves the attribute as it
    // was.
    if (level.levelType == LevelType::Campaign && !Contains(key, "puzzle"))
        analytics.LogUserCustomAttribute("Max Game Level", key, CollectAnalytics::AttributeType::String);
}

}  // namespace

void ReportLevelStart(const Level& level) {
    const std::string key = LevelKey();
    // Zero means that the level has no number yet.
    if (Settings::GetInt(key) == 0) ReportFirstStart(level, key);
    // Raised before the run is described, so that the count includes this run: the very first
    // start reports 1.
    Settings::SetInt(kTotalPlayed, SaturatingAdd(Settings::GetInt(kTotalPlayed), 1));
    // Taken before an event's number is cleared below, or the start of an event would report 0.
    const CollectAnalytics::Parameters parameters = DescribeRun(level, "").StartParameters();

    // Every start of an event counts as a first one.
    if (Provider::Instance()->targetLevel->levelType == LevelType::Event) Settings::SetInt(key, 0);
    LevelFinishEvent::SetLevelRunning(!level.LevelEnd);
    CollectAnalytics::Instance()->LogUserCustomAttribute("Levels played", 1,
                                                         CollectAnalytics::AttributeType::CounterInt);
    CollectAnalytics::Instance()->LogEvent("level_start", parameters, true, kEveryTime);
}

void StoreUnfinishedLevel(const Level& level) {
    DescribeRun(level, "game_closed").Store();
}

void ReportLevelFinish(const Level& level, const std::string& result) {
    CollectAnalytics::Parameters parameters = DescribeRun(level, result).FinishParameters();
    // The frame rate comes from the live interface, so it is added here and is not part of the
    // description that StoreUnfinishedLevel keeps.
    parameters.emplace_back("game_fps", UI::Instance()->fpsCounter->GetLastFpsCount());
    CollectAnalytics::Instance()->LogEvent("level_finish", parameters, true, kEveryTime);
}

}  // namespace merinth
