/*
 * Answers from the InputState of the current Platform and stores nothing itself.
 * InputState::BeginFrame fills those values, so between two frames each question keeps its answer.
 */
#include "engine/platform/input.h"

#include "engine/platform/platform.h"
#include "engine/scene/declare.h"

namespace merinth {

// The same names in the same order as in the header, without Count.
ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit1, Digit2, Digit3, Digit4,
     Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Enter, Escape,
     Backspace, Tab, Space, Delete, Home, End, PageUp, PageDown, Left, Right, Up, Down, Minus, Equals, Backquote,
     LeftControl, RightControl, LeftShift, RightShift, LeftAlt, RightAlt);
ENUM(MouseButton, Left, Right, Middle);

namespace Input {
namespace {

const InputState& State() {
    return Platform::Current().input;
}
// The enumerator is the index into the array. Count is one past the end, so passing it makes at()
// throw.
const InputState::Switch& StateOf(Key key) {
    return State().keys.at(static_cast<size_t>(key));
}
const InputState::Switch& StateOf(MouseButton button) {
    return State().buttons.at(static_cast<size_t>(button));
}

}  // namespace

bool Held(Key key) {
    return StateOf(key).held;
}
bool Pressed(Key key) {
    return StateOf(key).pressed;
}
bool Repeated(Key key) {
    return StateOf(key).repeated;
}
bool Released(Key key) {
    return StateOf(key).released;
}
bool Control() {
    return Held(Key::LeftControl) || Held(Key::RightControl);
}
bool Shift() {
    return Held(Key::LeftShift) || Held(Key::RightShift);
}
bool Alt() {
    return Held(Key::LeftAlt) || Held(Key::RightAlt);
}

bool Held(MouseButton button) {
    return StateOf(button).held;
}
bool Pressed(MouseButton button) {
    return StateOf(button).pressed;
}
bool Released(MouseButton button) {
    return StateOf(button).released;
}
// The mouse is the first pointer: InputState starts the list with it and never removes it.
Vec2 MousePosition() {
    return Pointers().front().position;
}
Vec2 MouseDelta() {
    return Pointers().front().delta;
}
float Wheel() {
    return State().wheel;
}

// A view into the state's own vector, which BeginFrame may shrink or grow as fingers come and go,
// so do not keep it for another frame.
std::span<const Pointer> Pointers() {
    return State().pointers;
}
const std::string& TypedText() {
    return State().typedText;
}

}  // namespace Input
}  // namespace merinth
