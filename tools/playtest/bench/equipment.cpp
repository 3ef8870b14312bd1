#include "hub/shell/hub_ui.h"
#include "playtest/commands/bench.h"
#include "playtest/script.h"

namespace merinth {

// With 500 pieces of equipment. Opening counts the frame that follows, which also frees the last visit's tiles.
BENCH("equipment") {
    Session session(bench.options);
    Script("until visible GDPR\nlate-game\nrestart\nboot\nwait 1").Play(session);
    bench.Report("equip_open_ms", Bench::Median(11, [&] {
                     Hub().SwitchCategory("CAMPAIGN");
                     Hub().SwitchCategory("EQUIP");
                     session.Frame();
                 }));
    bench.Report("equip_frame_ms", Bench::DrawnFrame(session));
}

}  // namespace merinth
