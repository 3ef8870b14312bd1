#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Painter;
struct Placement;

/// Something drawn in an element's rectangle.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Stops the pointer, so that nothing beneath gets it. A control does so anyway.
    bool takesPointer = false;

    virtual void Paint(Painter& painter, const Placement& placement) const = 0;
};

}  // namespace merinth
