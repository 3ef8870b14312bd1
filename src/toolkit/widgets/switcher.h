#pragma once

#include "engine/ui/button.h"

namespace merinth {

/// A two-state switch. Its first child is the off look, its second the on look.
class Switcher : public Button {
public:
    void Switch() { Set(!isOn, true); }
    void SetOn(bool fireEvent) { Set(true, fireEvent); }
    void SetOff(bool fireEvent) { Set(false, fireEvent); }
    void Set(bool on, bool fireEvent);
    void Click() override;

    bool isOn = true;
    Event<bool> OnSwitch;
};

}  // namespace merinth
