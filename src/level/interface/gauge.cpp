#include "level/interface/gauge.h"

//@includes

namespace merinth {

void ShowGauge(Slider& gauge, float fraction, const std::string& count) {
    gauge.value = fraction;
    SetText(gauge.GetNode(), "_count", count);
}

}  // namespace merinth
