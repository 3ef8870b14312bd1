/*
 * Lets the hero walk on into the next part of two levels, drops the bars by sending their event,
 * and checks that he cannot walk back.
 */
#include "combat/fight_test.h"

namespace merinth {
namespace {

struct ClosingDoorTest : FightTest, testing::WithParamInterface<std::string> {};

TEST_P(ClosingDoorTest, TheBarsCloseBehindTheHero) {
    Enter(GetParam());
    Level::Instance()->currentScene->StartSwitchToNext();
    Wait(3);
    const Node& bars = FindNode("Bars");
    EXPECT_FALSE(bars.IsActive());

    // What drops them is the level's own, and played through in tests/scripts/level/closing_bars.play.
    HoldStick({0, 1});
    // The hero is brought three units beyond the bars first, so that they close behind him and not
    // on him.
    Until("the hero is past the bars", [&] { return Hero().Position().z > bars.Position().z + 3; });
    Level::Instance()->SendEvent("ShowBlockedDoor");
    EXPECT_TRUE(bars.IsActive());
    HoldStick({0, -1});
    Wait(3);
    // Three seconds of pushing back must leave him on the far side.
    EXPECT_GT(Hero().Position().z, bars.Position().z);
}

INSTANTIATE_TEST_SUITE_P(Levels, ClosingDoorTest, testing::Values("Level35", "Level53"));

}  // namespace
}  // namespace merinth
