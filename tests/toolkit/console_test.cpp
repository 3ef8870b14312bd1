/*
 * Drives the debug console in an otherwise empty world, through log calls and through taps, drags
 * and presses. Each test loads the console by SetUp and reads the result from its entries, its
 * markers and the clipboard.
 */
#include "engine/platform/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"
#include "support/world_test.h"
#include "toolkit/console/debugger_console_log_fab.h"
#include "toolkit/console/debugger_panel.h"

namespace merinth {
namespace {

class Console : public WorldTest {
protected:
    void SetUp() override { Load("<node name='Console' use='DebugConsole' on='true'/>"); }

    static DebuggerPanel& Panel() { return The<DebuggerPanel>("Console"); }
    static Node& Entries() { return *Panel().consoleContent; }
};

TEST_F(Console, AFloodLeavesTheLastThirtyLines) {
    // Of 100,000 lines the last 30 stay, so the oldest is 100000 - 30 + 1 = 99971.
    for (int i = 1; i <= 100'000; ++i) Log::Info("line {}", i);
    ASSERT_EQ(Entries().ChildCount(), 30);
    EXPECT_EQ(Entries().Child(0).Get<DebuggerConsoleLogFab>()->titleText->text, "line 99971");
    EXPECT_EQ(Entries().Child(29).Get<DebuggerConsoleLogFab>()->titleText->text, "line 100000");
}

TEST_F(Console, AnErrorLightsTheButtonAndCanBeCopiedWithItsStackTrace) {
    // An error that is not allowed beforehand would fail the test in TearDown.
    AllowError("broken");
    Log::Warning("filtered out");
    Log::Error("broken");
    EXPECT_EQ(Entries().ChildCount(), 1);
    EXPECT_TRUE(FindNode("error_indicator").IsActive());

    Tap("ExtraOpenButton");
    Tap("ConsoleEntry");
    Tap("ButtonCopy");
    EXPECT_THAT(Device::Clipboard(), testing::StartsWith("broken\n" + std::string(59, '-')));
    EXPECT_THAT(Device::Clipboard(), testing::HasSubstr("merinth::Log::Write"));
    EXPECT_FALSE(FindNode("error_indicator").IsActive());
}

TEST_F(Console, AFilterButtonSwitchesItsLogTypeAndShowsWhetherItIsOn) {
    Tap("ExtraOpenButton");
    Node& warnings = FindNode("ButtonWarning");
    // The first tap turns warnings on and one entry appears. The second turns them off, so the
    // next warning is not added and the count stays at 1.
    for (const bool on : {true, false}) {
        Tap("ButtonWarning");
        Log::Warning("a warning");
        EXPECT_EQ(Entries().ChildCount(), 1) << on;
        EXPECT_EQ(warnings.At("active").IsActive(), on);
        EXPECT_EQ(warnings.At("inactive").IsActive(), !on);
    }
    // Without the button's own switch, the marker still follows the filter.
    for (const bool on : {false, true}) {
        // Errors are shown from the start, so the first switch turns them off.
        Panel().SwitchShowLogType("error");
        EXPECT_EQ(FindNode("ButtonError/active").IsActive(), on);
    }
}

TEST_F(Console, TheButtonRemembersWhereItWasDraggedAndALongHidePressMakesItTransparent) {
    // A drag moves the button without opening the panel, and the new place outlasts a restart to
    // within 25 units.
    const Vec2 from = VisibleCenter(*Panel().extraOpenButton);
    Drag(from, from + Vec2(200, -300), 0.3f);
    EXPECT_FALSE(Panel().consolePanel->IsActive());
    Restart();
    LoadScene("Test");
    EXPECT_LT(Length(VisibleCenter(*Panel().extraOpenButton) - (from + Vec2(200, -300))), 25);

    // A press of 1.5 seconds hides the button completely, but it still takes clicks: the second
    // round opens the panel with it, and a short press makes it visible again.
    for (auto [held, alpha] : {std::pair{1.5f, 0.f}, {0.5f, 1.f}}) {
        Click(from + Vec2(200, -300));
        const Vec2 hide = VisibleCenter(FindNode("ButtonHide"));
        Drag(hide, hide, held);
        EXPECT_FALSE(Panel().consolePanel->IsActive());
        EXPECT_EQ(Panel().extraOpenButton->GetInChildren<CanvasGroup>()->alpha, alpha);
    }
}

}  // namespace
}  // namespace merinth
