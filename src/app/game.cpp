/*
 * Builds the platform and the world, then drives them one frame at a time. Run reads the window's
 * events, steps the world by the measured time, draws and presents until the platform wants to
 * quit. Screen size and focus are copied from the platform to the graphics, mixer and world on
 * construction and again in each step.
 */
#include "app/game.h"

#include "engine/audio/mixer.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "toolkit/console/debugger_engine.h"

namespace merinth {

Game::Game(const GameOptions& options) : platform(options.platform), world(options.seed) {
    SystemOf<Renderer>().needContext = [this] { platform.GetWindow(); };
    // Comes before the first scene loads, so that the scene finds screen size and focus already
    // set.
    FollowPlatform();
    if (!options.firstScene.empty()) world.LoadSceneNow(options.firstScene);
    // Nothing of the scene has started yet.
    if (options.console)
        for (const Ref<DebuggerEngine>& console : world.FindAll<DebuggerEngine>()) console->initializeOnStart = true;
}

void Game::Run() {
    using Clock = std::chrono::steady_clock;
    Window& window = platform.GetWindow();
    Clock::time_point lastFrame = Clock::now();
    while (!platform.wantsToQuit) {
        window.ReadEvents(platform);
        const Clock::time_point now = Clock::now();
        // The exchange stores the new time and returns the old one, so no time is lost between
        // frames.
        Step(Seconds(now - std::exchange(lastFrame, now)).count());
        Guarded(nullptr, [] { SystemOf<Renderer>().DrawFrame(); });
        window.Present(platform.frameRateCap);
    }
}

void Game::Step(float seconds) {
    platform.BeginFrame(seconds);
    FollowPlatform();
    world.Step(seconds);
    platform.EndFrame();
}

void Game::FollowPlatform() {
    SystemOf<Graphics>().screenSize = platform.screenSize;
    SystemOf<Mixer>().SetPaused(!platform.HasFocus());
    world.SetFocus(platform.HasFocus());
}

}  // namespace merinth
