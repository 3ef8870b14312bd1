/*
 * Flips and redraws a check box: SetIsOn raises the event on a real change only, while LateUpdate
 * brings the mark into line however isOn was set.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Toggle, Button) {
    FIELDS(isOn, mark, onValueChanged);
    OPERATIONS(SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (std::exchange(isOn, value) != value) onValueChanged.Invoke(value);
}

void Toggle::Click() {
    SetIsOn(!isOn);
    Button::Click();
}

void Toggle::LateUpdate() {
    if (mark && mark->IsActive() != isOn) mark->SetActive(isOn);
}

}  // namespace merinth
