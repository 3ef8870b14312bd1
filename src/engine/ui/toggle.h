#pragma once

#include "engine/ui/button.h"

namespace merinth {

/// A check box. Writing `isOn` changes it quietly.
class Toggle : public Button {
public:
    bool isOn = false;
    /// Shown while it is on.
    Ref<Node> mark;
    Event<bool> onValueChanged;

    /// Raises the event when the value changes.
    void SetIsOn(bool value);
    void Click() override;

private:
    void LateUpdate() override;
};

}  // namespace merinth
