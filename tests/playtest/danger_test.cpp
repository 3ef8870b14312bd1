/*
 * Checks how the bot's reaction time is read from the command line, and how a Watch delays what
 * Danger::Now reports. The Watch has to look once per frame to learn of a warning; without a Watch
 * the mark is reported at once.
 */
#include "playtest/bot/danger.h"

#include "playtest/command.h"
#include "support/world_test.h"

namespace merinth {
namespace {

TEST(Reaction, IsTakenInSecondsAndNeverNegative) {
    EXPECT_DOUBLE_EQ(Invocation({"--reaction", "0.3"}).session.reaction, 0.3);
    EXPECT_DOUBLE_EQ(Invocation({}).session.reaction, 0);
    EXPECT_THROW(Invocation({"--reaction", "-1"}), Failure);
    EXPECT_THROW(Invocation({"--reaction", "soon"}), Failure);
}

class Warnings : public WorldTest {
protected:
    Warnings() { Load("<node name='Blow' use='DangerCircle' pos='4 0 0'/>"); }

    /// Whether the bot sees danger under the mark after so many frames of watching.
    bool IsSeenAfter(Watch& watch, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            watch.Look();
        }
        return Danger::Now(&watch).Covers({4, 0, 0});
    }
};

TEST_F(Warnings, AreNoticedOnlyAReactionTimeAfterEachTimeTheyBegin) {
    Watch watch(0.3);
    EXPECT_TRUE(Danger::Now().Covers({4, 0, 0}));
    EXPECT_FALSE(Danger::Now().Covers({0, 0, 0}));
    EXPECT_FALSE(IsSeenAfter(watch, 1));
    // Frames add up over the calls: 1 + 15 = 16 is still too early for 0.3 s, and 16 + 4 = 20 is
    // enough.
    EXPECT_FALSE(IsSeenAfter(watch, 15));
    EXPECT_TRUE(IsSeenAfter(watch, 4));

    FindNode("Blow").Hide();
    EXPECT_FALSE(IsSeenAfter(watch, 1));
    // A mark shown anew starts a new delay: unseen after 10 frames, seen after 20.
    FindNode("Blow").Show();
    EXPECT_FALSE(IsSeenAfter(watch, 10));
    EXPECT_TRUE(IsSeenAfter(watch, 10));
}

}  // namespace
}  // namespace merinth
