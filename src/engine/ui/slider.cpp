/*
 * Keeps a value within limits and shows it: a press or drag becomes a fraction of the handle's
 * parent and goes through SetValue, while LateUpdate places fill and handle from `value`, so
 * direct writes show too.
 */
#include "engine/ui/slider.h"

#include "engine/scene/declare.h"
#include "engine/ui/rect_transform.h"

namespace merinth {

COMPONENT(Slider, Control) {
    FIELDS(value, minValue, maxValue, wholeNumbers, fill, handle, onValueChanged);
    OPERATIONS(SetValue);
}

void Slider::SetValue(float newValue) {
    // Rounding comes before the limits, so with a maxValue of 2.5 a whole-number slider can still
    // stop at 2.5.
    newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    if (std::exchange(value, newValue) != newValue) onValueChanged.Invoke(newValue);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (handle) SetValue(Lerp(minValue, maxValue, ScreenToFraction(*handle->Parent(), event.position).x));
}

void Slider::LateUpdate() {
    if (fill) fill->fillAmount = Fraction();
    if (handle) AnchorAt(*handle, {Fraction(), 0.5f});
}

}  // namespace merinth
