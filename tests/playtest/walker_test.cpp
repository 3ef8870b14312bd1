#include "playtest/bot/walker.h"

#include "combat/fight_test.h"
#include "level/interface/move_area.h"

namespace merinth {
namespace {

using WalkerTest = FightTest;

// A curse lets go of the stick under a held finger, as it begins and as it ends.
TEST_F(WalkerTest, KeepsWalkingAfterTheGameLetsGoOfTheStick) {
    Begin();
    Walker walker(*this);
    const Vec3 goal = Hero().Position() + Vec3(-6, 0, 8);
    const auto walkFor = [&](int thoughts) {
        for (int thought = 0; thought < thoughts; ++thought) {
            walker.WalkTo(goal, Danger());
            Frame(5);
        }
    };
    walkFor(6);
    for (int curse = 0; curse < 2; ++curse) {
        const float before = Distance(Hero().Position(), goal);
        UI::Instance()->moveArea->ClearInput();
        walkFor(6);
        EXPECT_LT(Distance(Hero().Position(), goal), before - 1.5f) << "after " << curse + 1;
    }
}

}  // namespace
}  // namespace merinth
