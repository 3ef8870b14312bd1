#include "engine/scene/declare.h"
#include "engine/ui/pointer.h"

namespace merinth {

/// Raises an event when its element is pressed, and another when it is let go.
class PointerEvents : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }

    Event<> onDown, onUp;
};

COMPONENT(PointerEvents, Component) {
    FIELDS(onDown, onUp);
}

}  // namespace merinth
