#pragma once

#include "engine/ui/pointer.h"

namespace merinth {

/// Turns the pointer's state into calls of PointerHandlers.
class PointerRouter {
public:
    void Step();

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
