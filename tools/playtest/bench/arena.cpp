#include "engine/navigation/nav_agent.h"
#include "engine/render/graphics.h"
#include "playtest/commands/bench.h"
#include "playtest/commands/gallery.h"
#include "playtest/lookup.h"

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

/// Loads the arena, and lets the characters gather.
void FillArena(Session& session, int characters) {
    session.AddContentFile(PlaytestFolder() / "bench/arena.xml");
    session.LoadScene("BenchArena");
    Chase& chase = SystemOf<Chase>();
    chase.target = FindNode("Target");
    for (int i = 0; i < characters; ++i) {
        const Vec3 place{i % 12 * 0.9f - 5, 0, (i / 12 % 2 * 2 - 1) * (i / 24 * 0.9f + 1)};
        chase.runners.push_back(Instantiate(Template("BenchRunner"), place).Require<NavAgent>());
    }
    session.Wait(2);
}

SessionOptions WithoutScene(SessionOptions options) {
    options.game.firstScene.clear();
    return options;
}

void ReportArena(const Bench& bench, std::string_view figure, int characters, Quality quality) {
    Session arena(WithoutScene(bench.options));
    FillArena(arena, characters);
    SystemOf<Graphics>().quality = quality;
    bench.ReportDrawn(figure, arena);
}

}  // namespace

GALLERY("bench") {
    gallery.Add("bench-arena",
                [](Session& session) {
                    FillArena(session, 30);
                    Bench::DrawnFrame(session, 1);
                    session.Shot("bench-arena-high");
                    SystemOf<Graphics>().quality = Quality::Low;
                    session.Shot("bench-arena-low");
                },
                {"--scene", "none"});
}

BENCH("draw30_high") {
    ReportArena(bench, "draw30_high", 30, Quality::High);
    bench.Report("peak_rss_mb", Bench::PeakMegabytes());
}

BENCH("draw30_low") {
    ReportArena(bench, "draw30_low", 30, Quality::Low);
}

BENCH("draw300_high") {
    ReportArena(bench, "draw300_high", 300, Quality::High);
}

BENCH("sim") {
    for (int characters : {30, 300}) {
        Session arena(WithoutScene(bench.options));
        FillArena(arena, characters);
        bench.Report(fmt::format("sim{}_ms", characters), Bench::SimulatedFrame(arena));
    }
}

}  // namespace merinth
