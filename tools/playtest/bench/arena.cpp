/*
 * Measures how long a frame takes to draw and to simulate with a crowd of raiders after a running
 * hero. FillArena builds the same scene for the benchmarks and the gallery pictures: it opens the
 * level, gets past the skill choice, places the raiders and hands the session to Laps, which
 * steers from then on. Each measurement opens a session of its own, so no crowd carries over into
 * the next.
 */
#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "engine/render/graphics.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "playtest/commands/bench.h"
#include "playtest/commands/gallery.h"
#include "playtest/levels/level_scenes.h"

namespace merinth {
namespace {

/// Radians a second: a lap that stays in the clearing.
constexpr float kTurnRate = 2.2f;
// High enough that a crowd does not end the run by killing the hero.
constexpr float kEndlessHealth = 1e6f;

/// Runs the hero round the arena by the stick.
struct Laps : System {
    // The stick is held anew in the input phase, always at full length. At 2.2 radians a second a
    // lap takes about 2.9 seconds.
    void Step(Phase phase) override {
        const float turn = static_cast<float>(Time::Now()) * kTurnRate;
        if (phase == Phase::Input) session->HoldStick({std::cos(turn), std::sin(turn)});
    }

    // Borrowed, and used by Step without a check, so FillArena sets it before it lets time pass.
    Session* session = nullptr;
};

/// Loads the arena, and lets the raiders gather round a hero who only runs.
void FillArena(Session& session, int raiders) {
    session.AddContentFile(PlaytestFolder() / "bench/arena.xml");
    OpenLevel(session, "BenchArena");
    // The condition does the tapping itself: it is tried until the button is there to be tapped.
    session.Until("a skill can be chosen", [&] { return session.TapIfShown("START_SKILL/Window/Button1"); });
    Player& hero = *Player::Instance();
    hero.hp = hero.maxHp = kEndlessHealth;
    hero.swordAttackDistance = 0;
    for (int i = 0; i < raiders; ++i) {
        // Rows of twelve stand 0.9 apart, on alternate sides of the hero, and every second row
        // lies 0.9 further out. The divisions are whole: raider 30 is in column 6, so x is 6 * 0.9
        // - 5 = 0.4, and in the third row, so z is -(0.9 + 1) = -1.9.
        const Vec3 place{i % 12 * 0.9f - 5, 0, (i / 12 % 2 * 2 - 1) * (i / 24 * 0.9f + 1)};
        Node& raider =
            Instantiate(Template("Raider"), place, kNoRotation, Level::Instance()->currentScene->enemiesParent);
        // The target is given directly, so no raider has to find the hero first.
        raider.Require<Enemy>().target = hero;
    }
    SystemOf<Laps>().session = &session;
    session.Wait(2);
}

void ReportArena(const Bench& bench, std::string_view figure, int characters, Quality quality) {
    Session arena(bench.options);
    FillArena(arena, characters);
    SystemOf<Graphics>().quality = quality;
    bench.ReportDrawn(figure, arena);
}

}  // namespace

GALLERY("bench") {
    gallery.Add("bench-arena", [](Session& session) {
        FillArena(session, 30);
        Bench::DrawnFrame(session, 1);
        session.Shot("bench-arena-high");
        SystemOf<Graphics>().quality = Quality::Low;
        session.Shot("bench-arena-low");
    });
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
        Session arena(bench.options);
        FillArena(arena, characters);
        bench.Report(fmt::format("sim{}_ms", characters), Bench::SimulatedFrame(arena));
    }
}

}  // namespace merinth
