#pragma once

#include "engine/scene/node.h"

namespace merinth {

class Slider;

/// Fills a gauge and writes its child "_count".
void ShowGauge(Slider& gauge, float fraction, const std::string& count);

}  // namespace merinth
