#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Fades, greys or locks its element and all below it, while it is enabled.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool greyed = false;
    bool interactable = true;
    /// Without it the pointer passes through.
    bool takesPointer = true;
};

}  // namespace merinth
