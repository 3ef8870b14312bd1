/*
 * Plays one boss level in a single run and follows the boss through its cycle: it enters once the
 * bars have closed, vanishes while stripes of the floor burn, returns, fights and vanishes again.
 * The hero is moved by hand between a burning stripe and the gap beside it to compare the harm
 * done. All checks share that one run, so their order matters.
 */
#include "combat/enemies/behaviours/boss2_ai.h"
#include "combat/fight_test.h"

namespace merinth {
namespace {

using VanishingBossTest = FightTest;

TEST_F(VanishingBossTest, ItComesWithTheBarsLeavesWhileTheFloorBurnsAndReturns) {
    Enter("Level25");
    Disarm();
    Level::Instance()->currentScene->StartSwitchToNext();
    Wait(3);
    Node &boss = FindNode("Shade"), &bars = FindNode("Bars"), &aim = FindNode("Trap/Aim"),
         &fire = FindNode("Trap/Strike");
    const auto hasEntered = [&] { return boss.IsActive() && !boss.Require<Boss2AI>().spawnProcess; };
    EXPECT_FALSE(boss.IsActive() || bars.IsActive());

    HoldStick({0, 1});
    Until("the bars close", [&] { return bars.IsActive(); });
    ReleaseStick();
    EXPECT_GT(Hero().Position().z, bars.Position().z);
    EXPECT_EQ(boss.Require<Enemy>().defence, 90);
    Until("the boss has entered", hasEntered);
    EXPECT_EQ(boss.Require<Enemy>().defence, 30);

    Until("the boss vanishes", [&] { return !boss.IsActive(); });
    EXPECT_TRUE(aim.IsActive());
    EXPECT_LT(Hero().hp, kHealth) << "it fought first";
    const Vec3 stripe = fire.Child(0).Position(), gap = (stripe + fire.Child(1).Position()) / 2.f;
    // Health is refilled after the 0.2 s of settling, so harm taken before or during the move
    // stays out of the one second that is measured.
    const auto lossAt = [&](Vec3 place) {
        Hero().GetNode().SetPosition(place);
        Wait(0.2f);
        Hero().hp = kHealth;
        Wait(1);
        return kHealth - Hero().hp;
    };
    EXPECT_EQ(lossAt(stripe), 0) << "the warning does no harm";
    Until("the floor burns", [&] { return fire.IsActive(); });
    // Accepts a loss between 9.9 % and 20.1 % of full health.
    EXPECT_NEAR(lossAt(stripe), kHealth * 0.15f, kHealth * 0.051f);
    EXPECT_EQ(lossAt(gap), 0);
    EXPECT_FALSE(Level::Instance()->LevelEnd) << "a vanished boss is not a beaten one";

    // The hero stays in the stripe until the boss is back, which sets up the last check.
    Hero().GetNode().SetPosition(stripe);
    Until("the boss is back", hasEntered);
    EXPECT_FALSE(aim.IsActive() || fire.IsActive());
    Hero().hp = kHealth;
    Until("it fights again", [] { return Hero().hp < kHealth; });

    Hero().GetNode().SetPosition(gap);
    Until("the floor burns again", [&] { return fire.IsActive(); });
    EXPECT_EQ(lossAt(gap), 0) << "the stripe has forgotten the hero who stood in it as it went out";
}

}  // namespace
}  // namespace merinth
