#include <ctime>

#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "level/interface/ui.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "playtest/commands/bench.h"
#include "playtest/levels/level_scenes.h"

namespace merinth {
namespace {

/// Long enough for the banner to fade.
constexpr float kOpeningSeconds = 2;

struct View {
    std::string level;
    size_t map = 0;
};

std::vector<Ref<GameScene>> Maps() {
    return Level::Instance()->scenesContainer->ChildrenWith<GameScene>();
}

void OpenForPlay(Session& session, const std::string& name) {
    OpenLevel(session, name);
    SystemOf<Graphics>().quality = Quality::High;
    session.Wait(kOpeningSeconds);
    if (UI::Instance()->startSkillWindow->IsActive()) UI::Instance()->SelectStartSkill(0);
}

/// The processor time of the cheapest of a few drawings: a busy machine disturbs that least.
std::clock_t DrawingCost() {
    std::clock_t least = std::numeric_limits<std::clock_t>::max();
    for (int i = 0; i < 3; ++i) {
        const std::clock_t start = std::clock();
        SystemOf<Renderer>().DrawFrame();
        SystemOf<Renderer>().Finish();
        least = std::min(least, std::clock() - start);
    }
    return least;
}

View HeaviestView(Session& session) {
    std::map<std::clock_t, View> byCost;
    for (const std::string& name : LevelSceneNames()) {
        OpenForPlay(session, name);
        for (const auto& map : Maps()) {
            EnterSubScene(*map);
            session.Frame();
            byCost[DrawingCost()] = {name, static_cast<size_t>(map->Index())};
        }
    }
    return byCost.rbegin()->second;
}

}  // namespace

// The map of any level that costs most to draw, seen from its start.
BENCH("level_high") {
    Session session(bench.options);
    const View heaviest = HeaviestView(session);
    Log::Info("The heaviest is map {} of {}", heaviest.map + 1, heaviest.level);
    OpenForPlay(session, heaviest.level);
    EnterSubScene(*Maps().at(heaviest.map));
    bench.ReportDrawn("level_high", session);
}

// The slowest level, up to the end of its first frame with the walkable area made.
BENCH("level_load") {
    Session session(bench.options);
    double slowest = 0;
    for (const std::string& name : LevelSceneNames()) {
        const auto load = [&] {
            OpenLevel(session, name);
            session.Frame();
        };
        slowest = std::max(slowest, Bench::Median(3, load));
    }
    bench.Report("level_load_ms", slowest);
}

}  // namespace merinth
