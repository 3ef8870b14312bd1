#include "playtest/commands/bench.h"
#include "playtest/levels/level_scenes.h"

namespace merinth {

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
