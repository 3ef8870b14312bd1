/*
 * Sets a gauge's fill and its written count together, taking the fraction as given.
 */
#include "level/interface/gauge.h"

#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

namespace merinth {

void ShowGauge(Slider& gauge, float fraction, const std::string& count) {
    gauge.value = fraction;
    SetText(gauge.GetNode(), "_count", count);
}

}  // namespace merinth
