/*
 * Finds what lies under a screen point and whether an element can be seen or used. Nothing is kept
 * between calls: each answer rests on placements made for that call. The pointer questions go
 * through ElementAt, and the two about visibility through ShownPart.
 */
#include "engine/ui/pointer.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"

namespace merinth {
namespace {

/// On the screen; empty when nothing of it shows.
Rect ShownPart(const Node& element) {
    const Ref<Canvas> canvas = element.GetInParents<Canvas>();
    if (!element.IsActiveInTree() || !canvas || !canvas->IsLive()) return {};
    // Settling can move scrolled content, so it has to come before the placement is taken.
    SystemOf<Interface>().SettleScrollViews();
    const Placement placement = PlacementOf(element);
    return placement.IsFadedOut() ? Rect{} : placement.ScreenBounds().Within(placement.clip);
}

}  // namespace

Ref<Node> ElementAt(Vec2 screenPoint) {
    const Node* top = nullptr;
    SystemOf<Interface>().Visit([&](const ElementParts& parts, const Placement& placement) {
        // The visit runs from the bottom up, so the last match is the topmost. A flattened map is
        // ruled out first, because its Undo gives the origin, which could seem to lie inside the
        // rectangle.
        if (placement.takesPointer && parts.StopsPointer() && placement.clip.Contains(screenPoint) &&
            placement.toScreen.Determinant() != 0 && placement.rect.Contains(placement.toScreen.Undo(screenPoint)))
            top = &parts.node;
    });
    return const_cast<Node*>(top);
}

Ref<Node> PointerTargetAt(Vec2 screenPoint) {
    Ref<Node> node = ElementAt(screenPoint);
    while (node && !ElementParts(*node).hasHandler) node = node->Parent();
    return node;
}

bool IsPointerOverInterface() {
    return static_cast<bool>(ElementAt(Input::MousePosition()));
}

bool IsVisible(const Node& element) {
    return !ShownPart(element).IsEmpty();
}

Vec2 VisibleCenter(const Node& element) {
    // An element that is inactive, faded out or without a live canvas gives (0, 0).
    return ShownPart(element).Center();
}

bool IsInteractable(const Node& element) {
    const Control* control = ElementParts(element).control;
    return (!control || control->interactable) && PlacementOf(element).interactable;
}

}  // namespace merinth
