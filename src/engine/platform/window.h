#pragma once

#include <chrono>

#include "engine/platform/platform.h"

struct SDL_Window;
union SDL_Event;

namespace merinth {

/// A window with a current OpenGL ES 3.0 context. A simulated platform's needs no display.
class Window {
public:
    /// Throws a Failure when there is no usable display or OpenGL.
    explicit Window(const PlatformOptions& options);
    Window(const Window&) = delete;
    ~Window() { Close(); }

    /// In pixels; never zero.
    glm::ivec2 Size() const;
    /// Hands what has happened to the platform. Without the focus, it first sleeps until something does.
    void ReadEvents(Platform& platform);
    /// Shows what was drawn, and sleeps for what is left of the frame.
    void Present(int framesPerSecond);
    void KeepAwake();
    void SetCursorLocked(bool isLocked);

private:
    void Open(const PlatformOptions& options);
    void Close();
    void Handle(const SDL_Event& event, Platform& platform) const;
    /// From the window's own units, which start at the top and may be larger than pixels.
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::chrono::steady_clock::time_point frameEnd;
};

}  // namespace merinth
