#pragma once

#include "toolkit/analytics/collect_analytics.h"

namespace merinth {

/// How far a level run has come. It is kept in the stored settings during play, so that a run ended by closing the
/// game is reported at the next start.
struct LevelFinishEvent {
    int level_number = 0;
    std::string level_name;
    int level_count = 0;
    std::string level_diff;
    int level_loop = 0;
    int level_random = 0;
    std::string level_type;
    std::string result;
    int time = 0;
    int progress = 0;
    int level_continue = 0;

    /// The parameters of "level_start": the fields up to `level_type`.
    CollectAnalytics::Parameters StartParameters() const;
    /// The parameters of "level_finish", without "game_fps".
    CollectAnalytics::Parameters FinishParameters() const;

    std::string ToJson() const;
    static std::optional<LevelFinishEvent> FromJson(std::string_view json);

    /// Keeps this record under "Finish_Leave_Event".
    void Store() const;
    /// Stores "LEVEL_NOW_PLAY".
    static void SetLevelRunning(bool isRunning);
    /// Reports the stored record if the game was last closed during a level.
    static void ReportUnfinishedLevel();
};

}  // namespace merinth
