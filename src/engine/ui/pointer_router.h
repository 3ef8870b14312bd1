#pragma once

#include "engine/platform/input.h"
#include "engine/ui/pointer.h"

namespace merinth {

/// Turns the state of one finger, or of the mouse, into calls of PointerHandlers.
class PointerRouter {
public:
    void Step(const Pointer& pointer);

private:
    void Press();
    void Move();
    void Release();
    /// Ends the press without a click.
    void LetGo();
    void Hover(Ref<Node> top);
    void Wheel(float notches);

    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool hasTravelled = false;
    /// The element under the pointer and all above it.
    std::vector<Ref<Node>> hovered;
};

}  // namespace merinth
