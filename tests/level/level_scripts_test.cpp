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

    HoldStick({0, 1});
    Until("the bars close", [&] { return bars.IsActive(); });
    HoldStick({0, -1});
    Wait(3);
    EXPECT_GT(Hero().Position().z, bars.Position().z);
}

INSTANTIATE_TEST_SUITE_P(Levels, ClosingDoorTest, testing::Values("Level35", "Level53"));

}  // namespace
}  // namespace merinth
