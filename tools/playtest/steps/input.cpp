/*
 * Turns script lines into mouse, stick, key and text input for the session. Where the order of
 * reading matters, arguments go into locals before the call, because C++ does not fix the order in
 * which call arguments are evaluated. Key names go through KeyNamed, whether the keys are pressed
 * together or switched one at a time.
 */
#include "engine/core/text.h"
#include "playtest/step.h"

namespace merinth {
namespace {

// Tries short names, then numbers, then the key's own name: "Ctrl" gives LeftControl, "5" is
// looked up as "Digit5", "a" as "A", and "Space" goes unchanged. A name that fits no key throws a
// Failure.
Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> kShortNames{{"Ctrl", Key::LeftControl}, {"Shift", Key::LeftShift},
                                                        {"Alt", Key::LeftAlt},      {"Esc", Key::Escape},
                                                        {"Return", Key::Enter},     {"Del", Key::Delete}};
    if (const auto found = kShortNames.find(name); found != kShortNames.end()) return found->second;
    if (ParseInt(name)) return Arguments::Value<Key>("Digit" + name);
    return Arguments::Value<Key>(name.size() == 1 ? ToUpper(name) : name);
}

MouseButton OptionalButton(Arguments& arguments) {
    return arguments.IsEmpty() ? MouseButton::Left : Arguments::Value<MouseButton>(arguments.Word());
}

void SwitchKey(Session& session, Arguments& arguments, bool down) {
    // Sends only one half of a key press; the other half needs a step of its own.
    session.Feed(InputState::KeyEvent{KeyNamed(arguments.Word()), down});
    session.Frame();
}

}  // namespace

STEP("tap") {
    session.Tap(arguments.Path());
}

STEP("click") {
    const Vec2 point = arguments.Point();
    session.Click(point, OptionalButton(arguments));
}

STEP("drag") {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    const float seconds = arguments.Number();
    session.Drag(from, to, seconds, OptionalButton(arguments));
}

STEP("hover") {
    session.Hover(arguments.Point());
}

STEP("wheel") {
    session.Wheel(arguments.Number());
}

STEP("stick") {
    const float x = arguments.Number();
    session.HoldStick({x, arguments.Number()});
    session.Frame();
    // `stick 0 1 2` holds {0, 1} over a wait of 2. The frames around it give the game a turn with
    // the stick held and another after its release.
    session.Wait(arguments.Number());
    session.ReleaseStick();
    session.Frame();
}

STEP("key") {
    std::vector<Key> keys;
    // `Ctrl+S` becomes two keys. Every name is resolved before the press, so a wrong one presses
    // nothing.
    for (const std::string& name : Split(arguments.Word(), '+')) keys.push_back(KeyNamed(name));
    session.PressKeys(keys);
}

STEP("key-down") {
    SwitchKey(session, arguments, true);
}

STEP("key-up") {
    SwitchKey(session, arguments, false);
}

STEP("type") {
    session.Type(arguments.Rest());
}

STEP("focus") {
    const std::string state = arguments.Word();
    // Without this check, a misspelt word would count as off.
    if (state != "on" && state != "off") throw Failure("focus is on or off");
    session.SetFocus(state == "on");
}

}  // namespace merinth
