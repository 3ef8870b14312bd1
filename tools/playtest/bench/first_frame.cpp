#include <cstdio>

#include "engine/render/renderer.h"
#include "playtest/commands/bench.h"

namespace merinth {
namespace {

constexpr int kStarts = 5;

}  // namespace

// The program that the benchmark below times: it says a word as soon as its first frame is drawn.
COMMAND("first-frame") {
    Session session(invocation.session);
    session.Frame();
    SystemOf<Renderer>().DrawFrame();
    SystemOf<Renderer>().Finish();
    PrintLine("drawn");
    return true;
}

BENCH("first_frame") {
    setenv("PLAYTEST", std::filesystem::read_symlink("/proc/self/exe").c_str(), /*overwrite=*/1);
    std::vector<double> times;
    for (int i = 0; i < kStarts; ++i) {
        std::unique_ptr<FILE, int (*)(FILE*)> program(nullptr, pclose);
        times.push_back(Bench::Median(1, [&] {
            program.reset(popen("exec \"$PLAYTEST\" first-frame", "r"));
            if (!program || std::fgetc(program.get()) == EOF) throw Failure("no frame was drawn");
        }));
    }
    std::ranges::sort(times);
    bench.Report("first_frame_ms", times[kStarts / 2]);
}

}  // namespace merinth
