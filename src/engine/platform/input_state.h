#pragma once

#include <array>
#include <deque>
#include <variant>
#include <vector>

#include "engine/platform/input.h"

namespace merinth {

/// Turns the events of a window or a script into what Input shows for a frame.
class InputState {
public:
    struct KeyEvent {
        Key key;
        /// Down again while it is held is a repeat.
        bool down;
    };
    struct ButtonEvent {
        MouseButton button;
        bool down;
    };
    struct MoveEvent {
        Vec2 position;
    };
    struct TouchEvent {
        int finger;
        Vec2 position;
        bool down;
    };
    struct WheelEvent {
        float notches;
    };
    struct TextEvent {
        std::string text;
    };
    using Event = std::variant<KeyEvent, ButtonEvent, MoveEvent, TouchEvent, WheelEvent, TextEvent>;

    struct Switch {
        bool held = false, pressed = false, repeated = false, released = false;
    };

    void Feed(Event event) { queue.push_back(std::move(event)); }
    /// Lets go of every key, button and finger, whose own releases will go to another window.
    void ReleaseAll();
    /// Takes in the waiting events. One that would hide an earlier one, such as the release of a quick tap, waits for
    /// the next frame with all behind it.
    void BeginFrame();

    std::array<Switch, static_cast<size_t>(Key::Count)> keys;
    std::array<Switch, static_cast<size_t>(MouseButton::Count)> buttons;
    std::vector<Pointer> pointers{Pointer{}};
    float wheel = 0;
    std::string typedText;

private:
    /// Each returns false when the event has to wait.
    bool Apply(const KeyEvent& event);
    bool Apply(const ButtonEvent& event);
    bool Apply(const MoveEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TextEvent& event);

    std::deque<Event> queue;
};

}  // namespace merinth
