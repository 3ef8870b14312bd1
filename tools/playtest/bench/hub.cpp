#include "playtest/commands/bench.h"
#include "playtest/late_game.h"

namespace merinth {

// With a late-game save, up to the end of its first frame.
BENCH("hub_load") {
    Session session(bench.options);
    session.Boot();
    ArrangeLateGame();
    bench.Report("hub_load_ms", Bench::Median(7, [&] { session.LoadScene("Hub"); }));
}

}  // namespace merinth
