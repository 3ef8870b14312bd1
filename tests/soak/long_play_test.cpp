/*
 * Measures what a long session leaves on the heap, and checks that a seed fixes the course of a
 * game down to its save.
 */
#include <malloc.h>

#include "state/save/save_format.h"
#include "support/game_test.h"

namespace merinth {
namespace {

using LongPlay = GameTest;

TEST_F(LongPlay, RoundTripsBetweenTheHubAndALevelLeaveNothingBehind) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer keeps a heap of its own";
#endif
    constexpr int kWarmingTrips = 10, kTrips = 9;
    constexpr double kSlackBytes = 2000;
    // Blocks that malloc takes by mmap are counted in hblkhd and not in uordblks, so the sum is
    // needed.
    const auto bytesInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };

    Play("include tests/support/veteran.play");
    std::vector<double> growths;
    // Trips below zero warm up: 19 are made, from -10 to 8, and the last 9 are measured.
    for (int trip = -kWarmingTrips; trip < kTrips; ++trip) {
        const double before = bytesInUse();
        Play(
            "scene Level3\nwait 0.5\nuntil hidden UI/Banner\ntap START_SKILL/Window/Button1\nstick 0 1 3\nscene "
            "Hub\nwait 0.5");
        if (trip >= 0) growths.push_back(bytesInUse() - before);
    }
    // The median, because caches fill whenever something is met for the first time.
    std::ranges::sort(growths);
    // Element 4 of 9, so up to four trips may grow by more than the slack.
    EXPECT_LT(growths[kTrips / 2], kSlackBytes);
}

TEST(Seed, TheSameOneGivesTheSameSave) {
    const auto saveAfterPlaying = [](std::uint64_t seed) {
        SessionOptions options;
        options.game.seed = seed;
        Session session(options);
        Script("boot\ncampaign Level2").Play(session);
        return Files::Read(SavePath()).value();
    };
    const std::string first = saveAfterPlaying(7);
    // The run with another seed shows that the seed matters, and it separates the two runs that
    // must agree.
    EXPECT_TRUE(saveAfterPlaying(8) != first);
    EXPECT_TRUE(saveAfterPlaying(7) == first);
}

}  // namespace
}  // namespace merinth
