/*
 * Plays the sound and raises `onClick` when clicked, and derives the drawn size from whether the
 * button is held and when it was let go.
 */
#include "engine/ui/button.h"

#include "engine/scene/content.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

constexpr float kRiseSeconds = 0.12f;

std::vector<Element> ExpandClick(const Element& form) {
    return {form.Make("Button", {{"onClick", form.Name()}})};
}

}  // namespace

COMPONENT(Control, Component) {
    FIELDS(interactable, greyWhenLocked);
}
COMPONENT(Button, Control) {
    FIELDS(onClick, sound, pressedScale);
    OPERATIONS(Click);
}
FORM("click", ExpandClick);

void Button::Click() {
    PlayOneShot(sound);
    onClick.Invoke();
}

// With a `pressedScale` of 0.93, a button released 0.06 seconds ago is half way back, at 0.965.
float Button::DrawnScale() const {
    return isPressed ? pressedScale
                     : Lerp(pressedScale, 1, static_cast<float>(Time::UnscaledNow() - releasedAt) / kRiseSeconds);
}

void Button::OnPointerDown(const PointerEvent&) {
    isPressed = true;
}

// A release without a press must not restart the animation.
void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(isPressed, false)) releasedAt = Time::UnscaledNow();
}

}  // namespace merinth
