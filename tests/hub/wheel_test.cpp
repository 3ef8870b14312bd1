/*
 * Spins the hub's roulette four times and checks that the label standing highest on the screen is
 * the sector named by the saved prize place.
 */
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace merinth {
namespace {

using HubWheel = GameTest;

TEST_F(HubWheel, PaysTheSectorThatIsSeenUnderThePointer) {
    Play("include tests/support/veteran.play\ntap ButtonRoulette");
    const Node& labels = FindNode("Roulette/Wheel/REWARDS");
    const auto height = [](const Ref<Node>& label) { return ScreenRect(*label).Center().y; };
    for (int spin = 0; spin < 4; ++spin) {
        // Each spin is given its own ticket, and the prize window marks the moment the wheel can
        // be measured.
        Play("give lotteryTicket 1\ncall RouletteScreen.ButtonSpin\nuntil visible Prize/Window");
        EXPECT_EQ(std::to_string(std::ranges::max(labels.Children(), {}, height)->SiblingIndex()),
                  ReadValue("RouletteScreen.prizePlace"));
        Play("tap Prize/Window/ButtonTake");
    }
}

}  // namespace
}  // namespace merinth
