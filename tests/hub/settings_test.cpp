/*
 * Measures the settings window in screen pixels to see that the row of community buttons takes up
 * space only when one of them has a link.
 */
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace merinth {
namespace {

class SettingsWindow : public GameTest {
protected:
    void Open() { Play("tap ButtonSettings\nwait 0.5"); }

    /// The room between the divider under the last setting and the version line, in pixels.
    static float RoomAboveVersion() {
        const Rect divider = ScreenRect(FindNode("Panel/Divider")), version = ScreenRect(FindNode("Panel/Version"));
        // Works whichever of the two is higher: with the divider at 100 to 102 and the version at
        // 60 to 80, the differences are -42 and 20, and 20 is the gap.
        return std::max(version.min.y - divider.max.y, divider.min.y - version.max.y);
    }
};

TEST_F(SettingsWindow, CommunityButtonsTakeRoomOnlyOnceTheyHaveAnAddress) {
    Play("include tests/support/veteran.play");
    Open();
    EXPECT_FALSE(IsShown("Panel/SOCIAL"));
    const float bare = RoomAboveVersion();

    Play("hide SETTINGS\nset SOCIAL/Telegram:OpenURL.URL https://127.0.0.1/group");
    Open();
    ASSERT_TRUE(IsShown("SOCIAL/Telegram"));
    const float row = ScreenRect(FindNode("SOCIAL/Telegram")).Size().y;
    EXPECT_LT(bare, row);
    EXPECT_GE(RoomAboveVersion(), bare + row);
}

}  // namespace
}  // namespace merinth
