/*
 * Tests what lies between the game and the machine: stored settings, files, web requests, raw
 * input and the window's focus. Files and servers are real ones on the local machine, and some
 * faults are brought about by the file system itself. A restart stands between writing and reading
 * where persistence matters. Input tests feed several events ahead of a single frame to see how
 * they are spread over the following ones.
 */
#include "engine/platform/platform.h"

#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace merinth {
namespace {

using Machine = WorldTest;
using Result = HttpRequest::Result;

TEST_F(Machine, SettingsOutliveARestartAndKeepTheirKinds) {
    Settings::SetInt("MUSIC", 0);
    Settings::SetFloat("Speed", 2);
    Settings::SetString("Language", "Русский \"x\"");
    Settings::SetInt("Gone", 1);
    Settings::Delete("Gone");
    Restart();
    // The default differs from the stored 0, so a lost value cannot pass for a kept one.
    EXPECT_EQ(Settings::GetInt("MUSIC", 1), 0);
    EXPECT_EQ(Settings::GetFloat("Speed"), 2);
    EXPECT_EQ(Settings::GetString("Language"), "Русский \"x\"");
    // The entry exists but is text, so reading it as a number yields the default.
    EXPECT_EQ(Settings::GetInt("Language", 7), 7);
    EXPECT_FALSE(Settings::Has("Gone"));
}

TEST_F(Machine, ADamagedSettingsFileIsSetAsideAndDefaultsApply) {
    const std::string file = Files::DataFolder() / "settings.json";
    // The first text breaks off; the second is valid JSON with an array as a value, which is no
    // kind a setting can have. Its copy is named .damaged2 because the first round's .damaged is
    // still there.
    for (auto [damaged, aside] :
         {std::pair{R"({"MUSIC": 0, "FP)", ".damaged"}, {R"({"MUSIC": 0, "X": []})", ".damaged2"}}) {
        Files::Replace(file, damaged);
        Restart();
        // MUSIC is readable as 0 in both texts, but nothing is taken from a damaged file, so the
        // default of 1 applies.
        EXPECT_EQ(Settings::GetInt("MUSIC", 1), 1);
        EXPECT_EQ(Files::Read(file + aside), damaged);
    }
}

TEST_F(Machine, AFailedWriteLeavesTheOldFileWholeAndLogsAnError) {
    const std::string file = Files::Home() / "deep/save";
    ASSERT_TRUE(Files::Replace(file, "old"));
    // Replace writes to a neighbour ending in .new before it touches the old file. Linking that
    // name to /dev/full lets it open but makes the write fail for lack of space.
    std::filesystem::create_symlink("/dev/full", file + ".new");
    EXPECT_FALSE(Files::Replace(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    // The write must also have logged an error, which this call turns into an exception.
    EXPECT_THROW(FailOnLoggedError(), Failure);
}

TEST(Home, OneThatCannotBeWrittenIsRefused) {
    // /dev/null is a device and not a folder, so nothing can be created beneath it.
    EXPECT_THROW(Platform({.home = "/dev/null/merinth"}), Failure);
}

TEST_F(Machine, RequestsEndInTheirKindOfResult) {
    const LoopbackServer good({.body = "hello", .headers = {"DATE: Mon, 01 Mar 2027 12:00:00 GMT"}});
    // The flood of 5 MiB stands for a reply that is larger than a request accepts.
    const LoopbackServer missing({.status = 404}), flood({.body = std::string(5 << 20, 'x')});
    // The temporary server is gone by the end of this line, which leaves an address where nobody
    // answers.
    const std::string closed = LoopbackServer({}).Url();
    const std::map<std::string, Result> cases{
        {good.Url(), Result::Success},     {missing.Url(), Result::ProtocolError},
        {closed, Result::ConnectionError}, {flood.Url(), Result::DataProcessingError},
        {"", Result::ConnectionError},     {"file:///etc/passwd", Result::ConnectionError}};
    for (const auto& [url, expected] : cases) {
        const HttpRequest request(url);
        Until("the reply", [&] { return request.IsDone(); });
        EXPECT_EQ(request.GetResult(), expected) << url;
        // Error text must be present exactly when the request did not succeed.
        EXPECT_EQ(request.Error().empty(), request.Succeeded()) << url;
        if (!request.Succeeded()) continue;
        EXPECT_EQ(request.Text(), "hello");
        // The server sends DATE in capitals; header names are compared without regard to case.
        EXPECT_EQ(request.Header("Date"), "Mon, 01 Mar 2027 12:00:00 GMT");
    }
}

TEST_F(Machine, ASilentServerDoesNotHoldTheGame) {
    const LoopbackServer server({.isSilent = true});
    const HttpRequest request(server.Url());
    Wait(10);
    // Proves that the request did arrive and is still waiting, while 10 s of frames went by.
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_FALSE(request.IsDone());
}

TEST_F(Machine, OnlyWebAddressesAreOpened) {
    // The only one to get through is the https address; a local file, a program option and an
    // empty text are dropped without an error.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/"}) Device::OpenUrl(url);
    EXPECT_THAT(Platform::Current().openedUrls, testing::ElementsAre("https://example.org/"));
}

TEST_F(Machine, ATapAndAChordQuickerThanAFrameAreNotLost) {
    // All four events arrive before one frame. The press shows in the first frame, the release is
    // kept for the second, and the move after it waits too, so the pointer is still at the place
    // of the tap.
    Feed(InputState::MoveEvent{{10, 20}});
    Feed(InputState::ButtonEvent{MouseButton::Left, true});
    Feed(InputState::ButtonEvent{MouseButton::Left, false});
    Feed(InputState::MoveEvent{{90, 90}});
    Frame();
    EXPECT_TRUE(Input::Pressed(MouseButton::Left) && Input::Pointers()[0].pressed);
    Frame();
    EXPECT_TRUE(Input::Released(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));

    // Both keys go down and up again before the frame, yet it must show them held together.
    for (bool down : {true, false})
        for (Key key : {Key::LeftControl, Key::S}) Feed(InputState::KeyEvent{key, down});
    Frame();
    EXPECT_TRUE(Input::Control() && Input::Pressed(Key::S));
}

TEST_F(Machine, WithoutTheFocusOnlyTheClockGoesOnAndAllIsLetGo) {
    Feed(InputState::KeyEvent{Key::W, true});
    HoldStick({0, 1});
    Frame(2);
    const DateTime left = Device::Now();
    const std::int64_t frame = Time::Frame();
    SetFocus(false);
    Wait(60);
    // The game's frames stand still while the device's clock moves on by the full minute.
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_NEAR(Seconds(Device::Now() - left).count(), 60, 0.1);

    SetFocus(true);
    // No event for letting go was fed: losing the focus itself has to release the key and the
    // stick, or they would seem held after the return.
    EXPECT_TRUE(Input::Released(Key::W) && Input::Pointers().back().released);
}

}  // namespace
}  // namespace merinth
