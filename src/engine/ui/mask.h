#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Cuts the children to the element's rectangle, or to the filled stretch of its Image.
class Mask : public Component {
public:
    bool showImage = true;
};

}  // namespace merinth
