#pragma once

#include <functional>
#include <list>

#include "app/game.h"
#include "engine/scene/content.h"

namespace merinth {

/// tools/playtest in the checkout that the content comes from.
Files::Path PlaytestFolder();

struct SessionOptions {
    GameOptions game;
    bool allowErrors = false;
    /// How long after a warning begins the bot notices it, in seconds: at once when 0.
    double reaction = 0;
    /// Where pictures with a relative name go.
    Files::Path shotFolder;
    /// Called after each picture is saved.
    std::function<void(const Files::Path&)> afterShot;
};

/// A game on a virtual clock, and the hands that play it. Whatever goes wrong throws a Failure, and so does a frame
/// in which an error was logged. Points are pixels from the bottom left, as Input gives them.
class Session {
public:
    static constexpr float kFrame = 1 / 60.f;
    static constexpr float kLongestWait = 120;

    explicit Session(SessionOptions options = {});

    Game& GetGame() { return *game; }
    const SessionOptions& Options() const { return options; }

    void Frame(int count = 1);
    void Wait(float seconds);
    /// `what` names the condition in the failure.
    void Until(std::string_view what, const std::function<bool()>& holds, float limit = kLongestWait);
    void UntilScene(std::string_view name);
    void UntilVisible(std::string_view path);

    /// Passes the start scene, giving consent if asked.
    void Boot();
    /// Loads it and runs its first frame.
    void LoadScene(const std::string& name);
    /// Drops the game and starts it again on the same home, this much later.
    void Restart(float secondsAway = 0);
    /// Adds definitions, written without the <content> around them, until the session ends.
    void AddContent(std::string_view xml) { overlays.emplace_back(xml); }
    void AddContentFile(const Files::Path& file);

    /// Scrolls to the element if need be, and taps it. Fails if it stays hidden, covered or disabled for a moment.
    void Tap(std::string_view path);
    void Tap(Ref<Node> node);
    /// Taps only what can be tapped at once; returns whether it did.
    bool TapIfShown(std::string_view path);
    void Click(Vec2 point, MouseButton button = MouseButton::Left);
    void Drag(Vec2 from, Vec2 to, float seconds, MouseButton button = MouseButton::Left);
    void Hover(Vec2 point);
    void Wheel(float notches);
    /// Holds the keys down in this order, and lets go.
    void PressKeys(const std::vector<Key>& keys);
    void Type(std::string text);
    void SetFocus(bool hasFocus);

    /// These take effect in the next frame and run none. A second finger holds the stick, so taps can go on beside
    /// it; a direction of length 1 pushes it all the way. While a window covers the place of the stick, the finger
    /// waits to go down.
    void HoldStick(Vec2 direction);
    void ReleaseStick();
    /// Whether the finger on the stick is down, as of the last frame.
    bool IsStickHeld() const;
    void Feed(InputState::Event event) { game->platform.input.Feed(std::move(event)); }

    /// Draws this frame to a PNG file.
    void Shot(Files::Path file);

    /// Lets logged errors that contain this text pass.
    void AllowError(std::string part) { allowedErrors.push_back(std::move(part)); }
    void FailOnLoggedError();

private:
    void NoteLogLine(Log::Kind kind, std::string_view line);
    void ScrollTo(Ref<Node> element);

    SessionOptions options;
    std::optional<TemporaryFolder> temporaryHome;
    std::vector<std::string> allowedErrors;
    std::string firstError;
    Log::Subscription logSubscription;
    std::list<Content::Overlay> overlays;
    std::optional<Game> game;
};

}  // namespace merinth
