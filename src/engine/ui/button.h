#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/control.h"

namespace merinth {

/// Dips while pressed, and clicks on release. `click="..."` on a node makes one.
class Button : public Control {
public:
    Event<> onClick;
    Sound sound = "click";
    float pressedScale = 0.93f;

    /// What a tap does.
    virtual void Click();

    float DrawnScale() const override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    bool isPressed = false;
    double releasedAt = -1;
};

}  // namespace merinth
