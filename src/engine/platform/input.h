#pragma once

#include <span>
#include <string>

#include "engine/core/maths.h"

namespace merinth {

/// Keys by their place on the keyboard, whatever the layout prints on them.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Enter, Escape, Backspace, Tab, Space, Delete, Home, End, PageUp, PageDown, Left, Right, Up, Down,
    Minus, Equals, Backquote,
    LeftControl, RightControl, LeftShift, RightShift, LeftAlt, RightAlt,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

/// A finger, or the mouse with its left button. It is never pressed and released in one frame.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// What the player did before this frame. Positions are pixels from the bottom left of the screen.
namespace Input {

bool Held(Key key);
/// Went down in this frame.
bool Pressed(Key key);
/// Went down in this frame, or repeats because it is kept down.
bool Repeated(Key key);
bool Released(Key key);
/// Either of the two keys is held.
bool Control();
bool Shift();
bool Alt();

bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);
Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches turned in this frame; positive is away from the player.
float Wheel();

/// The mouse, always, and then each finger up to the frame in which it lifts.
std::span<const Pointer> Pointers();
/// The text typed in this frame, as UTF-8.
const std::string& TypedText();

}  // namespace Input
}  // namespace merinth
