/*
 * Drives a game in fixed steps of 1/60 s and turns logged errors into failures. The log
 * subscription notes the first error that is not allowed, and Frame checks for it after each step,
 * so the waits, which all run through Frame, stop at the frame that went wrong. Restart builds a
 * new game from the same options.
 */
#include "playtest/session.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "playtest/lookup.h"

namespace merinth {

Files::Path PlaytestFolder() {
    return std::filesystem::canonical(Content::Folder()).parent_path() / "tools/playtest";
}

Session::Session(SessionOptions given) : options(std::move(given)) {
    // A reference into the options, so the temporary home is kept there and Restart finds it
    // again.
    Files::Path& home = options.game.platform.home;
    if (home.empty()) home = temporaryHome.emplace().Path();
    // Subscribed before the game is made, so that errors logged during its start are noted as
    // well.
    logSubscription = Log::Subscribe([this](Log::Kind kind, std::string_view line) { NoteLogLine(kind, line); });
    game.emplace(options.game);
}

void Session::NoteLogLine(Log::Kind kind, std::string_view line) {
    // The first error is kept until it is reported; those that follow are often its consequences.
    if (kind < Log::Kind::Error || options.allowErrors || !firstError.empty()) return;
    if (std::ranges::none_of(allowedErrors, [&](const std::string& part) { return Contains(line, part); }))
        firstError = line;
}

void Session::FailOnLoggedError() {
    // Reporting clears the error, so a caller that catches the Failure can go on.
    if (!firstError.empty()) throw Failure("an error was logged: {}", std::exchange(firstError, {}));
}

void Session::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        game->Step(kFrame);
        FailOnLoggedError();
    }
}

void Session::Wait(float seconds) {
    // Rounded to whole frames: 0.5 s are 30 frames, and less than half a frame runs none.
    Frame(RoundToInt(seconds / kFrame));
}

void Session::Until(std::string_view what, const std::function<bool()>& holds, float limit) {
    // The condition is tested before a frame runs, so one that holds already costs no time, and
    // once more after the last frame.
    for (int framesLeft = RoundToInt(limit / kFrame); !holds(); --framesLeft) {
        if (framesLeft <= 0) throw Failure("waited {} s in scene {} for {}", limit, SceneName(), what);
        Frame();
    }
}

void Session::UntilScene(std::string_view name) {
    Until(fmt::format("scene {}", name), [&] { return SceneName() == name; });
    // A scene starts in the frame after its load.
    Frame();
}

void Session::UntilVisible(std::string_view path) {
    Until(fmt::format("{} to show", path), [&] { return IsShown(path); });
}

void Session::Boot() {
    static constexpr std::string_view kLanguageWarningButton = "LanguageWarning/Background/Window/ButtonOK";
    // The windows are dealt with inside the condition, so they may come in either order or not at
    // all.
    Until("the start to end", [this] {
        if (IsShown(kLanguageWarningButton)) Tap(kLanguageWarningButton);
        if (const Ref<Node> consent = FindButtonCalling("ConfirmGDPR")) Tap(consent);
        return SceneName() != kStartScene;
    });
    Frame();
}

void Session::LoadScene(const std::string& name) {
    game->world.LoadSceneNow(name);
    Frame();
}

void Session::Restart(float secondsAway) {
    // The date is taken from the running game's clock, so it must be read before the game is
    // dropped.
    options.game.platform.date = Device::Now() + std::chrono::round<std::chrono::milliseconds>(Seconds(secondsAway));
    game.reset();
    game.emplace(options.game);
}

void Session::AddContentFile(const Files::Path& file) {
    const std::optional<std::string> xml = Files::Read(file);
    if (!xml) throw Failure("cannot read {}", file.string());
    AddContent(ReplaceAll(ReplaceAll(*xml, "<content>", ""), "</content>", ""));
}

void Session::Shot(Files::Path file) {
    if (file.extension() != ".png") file += ".png";
    // An absolute name replaces the shot folder when joined to it.
    if (!Files::Replace(options.shotFolder / file, SystemOf<Renderer>().Screenshot().EncodePng()))
        throw Failure("the picture was not saved");
    if (options.afterShot) options.afterShot(file);
}

}  // namespace merinth
