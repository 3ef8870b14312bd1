#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace merinth {

/// An element the player operates. While it is not interactable it is drawn grey and only stops the pointer.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool greyWhenLocked = true;

    /// How large it is drawn just now, about its middle.
    virtual float DrawnScale() const { return 1; }
};

}  // namespace merinth
