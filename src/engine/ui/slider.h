#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace merinth {

/// A horizontal gauge; with a `handle` the player can drag it. Writing `value` changes it quietly.
class Slider : public Control {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Its fillAmount follows the value.
    Ref<Image> fill;
    /// Moved along its parent.
    Ref<Node> handle;
    Event<float> onValueChanged;

    /// Keeps it in range, and raises the event when the value changes.
    void SetValue(float newValue);
    float Fraction() const { return Clamp01(Ratio(value - minValue, maxValue - minValue)); }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(const PointerEvent&) const override { return static_cast<bool>(handle); }
    void OnDrag(const PointerEvent& event) override;

private:
    void LateUpdate() override;
};

}  // namespace merinth
