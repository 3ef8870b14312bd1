/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's input.
 * ReadEvents drains the queue, passing quit and focus changes to the platform and the rest to its
 * InputState, then refreshes the screen size. Positions are converted to pixels with the origin at
 * the bottom left. Present swaps the buffers and paces the frames.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <thread>

#include "engine/core/log.h"

namespace merinth {
namespace {

constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestSide = 200;

/// Keys that follow each other in both lists.
struct KeyRun {
    SDL_Scancode first, last;
    Key firstKey;
};

constexpr KeyRun One(SDL_Scancode code, Key key) {
    return {code, code, key};
}

// Each run relies on Key listing its keys in SDL's scancode order. The first covers the letters,
// then the digits 1 to 9 and 0; the third covers Enter, Escape, Backspace, Tab and Space.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_0, Key::A},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, Key::Enter},
    {SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, Key::Minus},
    One(SDL_SCANCODE_KP_ENTER, Key::Enter),
    One(SDL_SCANCODE_DELETE, Key::Delete),
    One(SDL_SCANCODE_HOME, Key::Home),
    One(SDL_SCANCODE_END, Key::End),
    One(SDL_SCANCODE_PAGEUP, Key::PageUp),
    One(SDL_SCANCODE_PAGEDOWN, Key::PageDown),
    One(SDL_SCANCODE_LEFT, Key::Left),
    One(SDL_SCANCODE_RIGHT, Key::Right),
    One(SDL_SCANCODE_UP, Key::Up),
    One(SDL_SCANCODE_DOWN, Key::Down),
    One(SDL_SCANCODE_GRAVE, Key::Backquote),
    One(SDL_SCANCODE_LCTRL, Key::LeftControl),
    One(SDL_SCANCODE_RCTRL, Key::RightControl),
    One(SDL_SCANCODE_LSHIFT, Key::LeftShift),
    One(SDL_SCANCODE_RSHIFT, Key::RightShift),
    One(SDL_SCANCODE_LALT, Key::LeftAlt),
    One(SDL_SCANCODE_RALT, Key::RightAlt),
};

void FeedKey(const SDL_KeyboardEvent& event, InputState& input) {
    const SDL_Scancode code = event.keysym.scancode;
    for (const auto& [first, last, firstKey] : kKeyRuns) {
        if (code < first || code > last) continue;
        // The distance from the run's first scancode is added to its first key: F3 is 2 past F1,
        // so it gives Key::F1 plus 2.
        const auto key = static_cast<Key>(static_cast<int>(firstKey) + code - first);
        input.Feed(InputState::KeyEvent{key, event.state == SDL_PRESSED});
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, InputState& input) {
    for (auto [code, button] : {std::pair{SDL_BUTTON_LEFT, MouseButton::Left},
                                {SDL_BUTTON_RIGHT, MouseButton::Right},
                                {SDL_BUTTON_MIDDLE, MouseButton::Middle}})
        if (event.button == code) input.Feed(InputState::ButtonEvent{button, event.state == SDL_PRESSED});
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 screenSize, InputState& input) {
    // The mask keeps the low 31 bits of SDL's 64-bit id, so the result is never negative.
    const int finger = static_cast<int>(event.fingerId & INT_MAX);
    // SDL gives touches as shares of the window measured from the top. On a screen of 800 by 600,
    // (0.25, 0.25) becomes (200, 450).
    input.Feed(InputState::TouchEvent{finger, Vec2(event.x, 1 - event.y) * screenSize, event.type != SDL_FINGERUP});
}

void HandleWindowEvent(const SDL_WindowEvent& event, Platform& platform) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return platform.SetFocus(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return platform.SetFocus(true);
    }
}

// Finds the largest whole multiple of 16:9 or 9:16 that fits in the given share of the display.
// For a usable area of 1920 by 1045 and a wide window, the room is 108 by 104.5 units; the smaller
// is floored to 104, which gives 1664 by 936.
glm::ivec2 FittedSize(bool isWide) {
    // These bounds stand if SDL cannot tell the real ones.
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 shape = isWide ? Vec2(16, 9) : Vec2(9, 16);
    const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / shape;
    return shape * std::floor(std::min(room.x, room.y));
}

/// SDL falls back on these drivers when it finds no display.
bool IsDriverBlind() {
    // Valid only once the video subsystem has started: before that SDL returns null, which a
    // string_view must not be built from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

Window::Window(const PlatformOptions& options) {
    // A destructor does not run for an object whose constructor throws, so what Open had already
    // made is released here.
    try {
        Open(options);
    } catch (const Failure&) {
        Close();
        throw;
    }
}

void Window::Open(const PlatformOptions& options) {
    if (options.isSimulated) {
        // The override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without SDL's handlers, an interrupt or termination signal keeps its usual effect
        // instead of becoming an SDL_QUIT event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without it, and would complain on its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Otherwise SDL would also report each touch as mouse events, and one tap would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL holds the screensaver off by default. This leaves it on until KeepAwake is called.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("no usable display: {}", SDL_GetError());
    // A driver without a display is accepted only if the hint is set, whether above or through the
    // environment.
    if (IsDriverBlind() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw Failure("no usable display was found");

    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Only the width decides: zero or less means that the size is chosen from the display.
    const glm::ivec2 size = options.windowSize.x > 0 ? options.windowSize : FittedSize(options.prefersWideWindow);
    window = SDL_CreateWindow(options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    // If the window could not be made, the context is still null, so this one check covers both
    // failures.
    if (!context) throw Failure("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    if (options.isSimulated) return;
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    // The context goes before the window it was made for. Either may be null when Open stopped
    // halfway.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 units;
    SDL_GetWindowSize(window, &units.x, &units.y);
    // The half unit aims at the centre of the unit, and y is turned to count from the bottom. With
    // 800 by 600 units over 1600 by 1200 pixels, (0, 0) becomes (0.5, 599.5) and then (1, 1199).
    return Vec2(x + 0.5f, units.y - y - 0.5f) * Vec2(Size()) / Vec2(glm::max(units, 1));
}

void Window::ReadEvents(Platform& platform) {
    // Given null, SDL_WaitEvent leaves the event in the queue, so the loop below still handles it.
    if (!platform.HasFocus()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, platform);
    platform.screenSize = Size();
}

void Window::Handle(const SDL_Event& event, Platform& platform) const {
    // Quit and window events come before the focus check, because the event that returns the focus
    // arrives while there is none. Input that comes without the focus is dropped.
    if (event.type == SDL_QUIT) platform.wantsToQuit = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window, platform);
    if (!platform.HasFocus()) return;

    InputState& input = platform.input;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key, input);
        case SDL_TEXTINPUT: return input.Feed(InputState::TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return input.Feed(InputState::MoveEvent{ToPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position is fed first, so that the press or release counts at the place where it
            // happened.
            input.Feed(InputState::MoveEvent{ToPixels(event.button.x, event.button.y)});
            return FeedButton(event.button, input);
        case SDL_MOUSEWHEEL: return input.Feed(InputState::WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger, Size(), input);
    }
}

void Window::Present(int framesPerSecond) {
    SDL_GL_SwapWindow(window);
    const std::chrono::nanoseconds frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // Each deadline is set from the last one, not from now, so small oversleeps do not add up. At
    // 60 frames a second it moves on by about 16.7 ms. A frame that overran resets it to now, so
    // later frames do not rush to catch up. The rate must be above zero, as it divides the second.
    frameEnd = std::max(frameEnd + frame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameEnd);
}

void Window::SetCursorLocked(bool isLocked) {
    SDL_SetRelativeMouseMode(isLocked ? SDL_TRUE : SDL_FALSE);
}

void Window::KeepAwake() {
    SDL_DisableScreenSaver();
}

}  // namespace merinth
