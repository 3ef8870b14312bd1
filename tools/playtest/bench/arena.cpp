#include <ctime>

#include "engine/navigation/nav_agent.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "playtest/commands/bench.h"
#include "playtest/lookup.h"
#include "playtest/script.h"

namespace merinth {
namespace {

constexpr float kLapRadius = 3.5f;
constexpr int kFramesBetweenOrders = 15;

/// Runs a target round the arena, and keeps the characters after it.
struct Chase : System {
    void Step(Phase phase) override {
        if (phase != Phase::Input) return;
        const float turn = static_cast<float>(Time::Now());
        target->localPosition = Vec3(std::cos(turn), 0, std::sin(turn)) * kLapRadius;
        for (size_t i = Time::Frame() % kFramesBetweenOrders; i < runners.size(); i += kFramesBetweenOrders)
            runners[i]->SetDestination(target->localPosition);
    }

    Ref<Node> target;
    std::vector<Ref<NavAgent>> runners;
};

/// A session in the arena, once the characters have gathered.
struct Arena : Session {
    Arena(SessionOptions options, int characters, Quality quality = Quality::High)
        : Session((options.game.firstScene = "", options)) {
        const Files::Path checkout = std::filesystem::canonical(Content::Folder()).parent_path();
        AddContentFile(checkout / "tools/playtest/bench/arena.xml");
        LoadScene("BenchArena");
        SystemOf<Graphics>().quality = quality;
        Chase& chase = SystemOf<Chase>();
        chase.target = FindNode("Target");
        for (int i = 0; i < characters; ++i) {
            const Vec3 place{i % 12 * 0.9f - 5, 0, (i / 12 % 2 * 2 - 1) * (i / 24 * 0.9f + 1)};
            chase.runners.push_back(Instantiate(Template("BenchRunner"), place).Require<NavAgent>());
        }
        Wait(2);
    }
};

/// Also reports the processor time of all threads, which tells more on a busy machine.
void ReportDrawn(const Bench& bench, std::string_view figure, int characters, Quality quality) {
    constexpr int kFrames = 120;
    Arena arena(bench.options, characters, quality);
    Bench::DrawnFrame(arena, 1);
    const std::clock_t start = std::clock();
    const auto firstFrame = Time::Frame();
    bench.Report(fmt::format("{}_ms", figure), Bench::DrawnFrame(arena, kFrames));
    bench.Report(fmt::format("{}_cpu_ms", figure), 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / (Time::Frame() - firstFrame));
    if (getenv("SHOT")) arena.Shot(getenv("SHOT") + std::string(figure));
}

}  // namespace

BENCH("draw30_high") {
    ReportDrawn(bench, "draw30_high", 30, Quality::High);
    bench.Report("peak_rss_mb", Bench::PeakMegabytes());
}

BENCH("draw30_low") {
    ReportDrawn(bench, "draw30_low", 30, Quality::Low);
}

BENCH("draw300_high") {
    ReportDrawn(bench, "draw300_high", 300, Quality::High);
}

BENCH("sim") {
    for (int characters : {30, 300}) {
        Arena arena(bench.options, characters);
        bench.Report(fmt::format("sim{}_ms", characters), Bench::SimulatedFrame(arena));
    }
}

}  // namespace merinth
