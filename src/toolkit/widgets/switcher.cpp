/*
 * Shows the switch's state and reports it. Set does not compare states, so setting the current one
 * again can still fire the event.
 */
#include "toolkit/widgets/switcher.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Switcher, Button) {
    FIELDS(isOn, OnSwitch);
    OPERATIONS(Switch, SetOn, SetOff);
}

void Switcher::Set(bool on, bool fireEvent) {
    isOn = on;
    GetNode().Child(0).SetActive(!on);
    GetNode().Child(1).SetActive(on);
    if (fireEvent) OnSwitch.Invoke(on);
}

void Switcher::Click() {
    Button::Click();
    Switch();
}

}  // namespace merinth
