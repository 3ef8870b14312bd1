/*
 * Feed only queues events; BeginFrame clears the marks of the last frame and then applies events
 * from the front until one has to wait. Turn and Move decide that: a switch changes once a frame,
 * and a pointer does not move after its press or release. A quick tap, down and up between two
 * frames, thus shows as pressed in one frame and released in the next.
 */
#include "engine/platform/input_state.h"

#include <algorithm>

namespace merinth {
namespace {

bool IsChanged(const auto& state) {
    return state.pressed || state.released;
}

/// Returns false when it has already changed in this frame.
bool Turn(auto& state, bool down) {
    // No change is no conflict, so the repeated downs of a held key pass and never mark it pressed
    // again.
    if (state.held == down) return true;
    if (IsChanged(state)) return false;
    state.held = state.pressed = down;
    state.released = !down;
    return true;
}

/// A press or a release is seen where it happened, so a move after one waits.
bool Move(Pointer& pointer, Vec2 position) {
    if (position == pointer.position) return true;
    if (IsChanged(pointer)) return false;
    // Moves within a frame add up: from x 10 to 14 to 20 gives a delta of 10.
    pointer.delta += position - pointer.position;
    pointer.position = position;
    return true;
}

}  // namespace

void InputState::ReleaseAll() {
    // Waiting events go first, so what is held now is just what needs a release. The releases are
    // queued as well, and show at the next BeginFrame.
    queue.clear();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].held) Feed(KeyEvent{static_cast<Key>(i), false});
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].held) Feed(ButtonEvent{static_cast<MouseButton>(i), false});
    for (const Pointer& pointer : pointers)
        if (pointer.id != Pointer::kMouse) Feed(TouchEvent{pointer.id, pointer.position, false});
}

void InputState::BeginFrame() {
    for (Switch& key : keys) key = {.held = key.held};
    for (Switch& button : buttons) button = {.held = button.held};
    // A lifted finger has had its frame with released set, and goes now.
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.id != Pointer::kMouse && !pointer.held; });
    for (Pointer& pointer : pointers) pointer = {.id = pointer.id, .position = pointer.position, .held = pointer.held};
    wheel = 0;
    typedText.clear();

    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
}

bool InputState::Apply(const KeyEvent& event) {
    // A modifier stays held for the frame in which its key went down.
    const bool isModifier = event.key >= Key::LeftControl;
    // If Control and C go down and Control comes up before one frame, its release waits, so the
    // frame that shows C pressed still shows Control held.
    if (isModifier && !event.down && std::ranges::any_of(keys, &Switch::pressed)) return false;

    Switch& key = keys.at(static_cast<size_t>(event.key));
    if (!Turn(key, event.down)) return false;
    key.repeated |= event.down;
    return true;
}

bool InputState::Apply(const ButtonEvent& event) {
    if (!Turn(buttons.at(static_cast<size_t>(event.button)), event.down)) return false;
    if (event.button == MouseButton::Left) Turn(pointers.front(), event.down);
    return true;
}

bool InputState::Apply(const MoveEvent& event) {
    return Move(pointers.front(), event.position);
}

bool InputState::Apply(const TouchEvent& event) {
    const auto finger = std::ranges::find(pointers, event.finger, &Pointer::id);
    // A finger that lands at x 10 and lifts at x 12 within a frame is pressed at 10 first; the
    // next frame moves it by 2 and releases it. If Move has shifted the finger, Turn cannot
    // refuse, so no event is half applied.
    if (finger != pointers.end()) return Move(*finger, event.position) && Turn(*finger, event.down);
    // The lift of an unknown finger is dropped.
    if (event.down) pointers.push_back({.id = event.finger, .position = event.position, .held = true, .pressed = true});
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    typedText += event.text;
    return true;
}

}  // namespace merinth
