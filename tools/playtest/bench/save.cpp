#include "playtest/commands/bench.h"
#include "playtest/late_game.h"
#include "state/save/save_format.h"

namespace merinth {

// Making the text only: the flush to disk is the disk's time, not the game's.
BENCH("save") {
    Session session(bench.options);
    session.Frame();
    ArrangeLateGame();
    bench.Report("save_ms", Bench::Median(101, WriteSave));
}

}  // namespace merinth
