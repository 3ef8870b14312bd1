/*
 * Compares a pointer's new state with that of the last step and turns the difference into handler
 * calls. Step brings the event up to date first, then hover, then press or move, and handles
 * release last, so a press and release within one step still make a click. `dragged` is set only
 * once a handler has wanted the drag, and then names the same node as `pressed`. Presses end
 * through LetGo, which clears both.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"

namespace merinth {
namespace {

// In canvas units. A finger that wobbles less than this still taps.
constexpr float kDragThreshold = 12;

/// A handler may change the node's components, hence the copy.
void Tell(Ref<Node> node, const std::function<void(PointerHandler&)>& call) {
    // LetGo and Move rely on this: they pass a null node when there is no press or drag to tell.
    if (!node) return;
    std::vector<Ref<Component>> components;
    for (const auto& component : node->Components())
        if (component->IsEnabled()) components.push_back(component.get());
    for (const Ref<Component>& component : components)
        if (auto* handler = dynamic_cast<PointerHandler*>(component.Get()))
            Guarded(component.Get(), [&] { call(*handler); });
}

/// The first node from `start` upwards that is interactable and has a handler that says yes.
Ref<Node> FirstWilling(Ref<Node> start, const std::function<bool(PointerHandler&)>& ask) {
    for (Ref<Node> node = start; node; node = node->Parent()) {
        if (!ElementParts(*node).hasHandler || !IsInteractable(*node)) continue;
        bool isWilling = false;
        // Once one handler has said yes, the rest of the node's handlers are not asked.
        Tell(node, [&](PointerHandler& handler) { isWilling = isWilling || ask(handler); });
        if (isWilling) return node;
    }
    return {};
}

}  // namespace

void PointerRouter::Step(const Pointer& pointer) {
    event.delta = pointer.position - event.position;
    event.position = pointer.position;
    const bool hasMoved = event.delta != Vec2(0);
    // The topmost hovered element can vanish under a still pointer, and then hover must be worked
    // out again without any movement.
    const bool isHoveredGone = !hovered.empty() && !(hovered[0] && hovered[0]->IsActiveInTree());
    if (hasMoved || pointer.pressed || isHoveredGone) Hover(ElementAt(event.position));
    if (pressed && !pressed->IsActiveInTree()) LetGo();

    if (pointer.pressed)
        Press();
    else if (pressed && (hasMoved || (dragged && pointer.held)))
        Move();
    if (!pointer.held) Release();

    if (pointer.id != Pointer::kMouse) {
        // A lifted finger is over nothing, whereas the mouse goes on hovering.
        if (!pointer.held) Hover({});
    } else if (Input::Wheel() != 0) {
        Wheel(Input::Wheel());
    }
}

void PointerRouter::Press() {
    LetGo();
    event.pressPosition = event.position;
    event.delta = {};
    hasTravelled = false;
    const Ref<Node> target = PointerTargetAt(event.position);
    // Pressing the field being edited keeps the edit open; another target, or none, ends it before
    // the new press is told.
    if (const Ref<InputField> field = SystemOf<Interface>().focusedField; field && &field->GetNode() != target.Get())
        field->EndEdit();
    pressed = target;
    if (pressed && IsInteractable(*pressed)) Tell(pressed, [&](PointerHandler& it) { it.OnPointerDown(event); });
}

void PointerRouter::Move() {
    if (!hasTravelled) {
        // The threshold is scaled to screen pixels: at a canvasScale of 2 the pointer must travel
        // 24.
        if (Length(event.position - event.pressPosition) < kDragThreshold * PlacementOf(*pressed).canvasScale) return;
        hasTravelled = true;
        const Ref<Node> taker = FirstWilling(pressed, [&](PointerHandler& it) { return it.WantsDrag(event); });
        // LetGo clears both nodes, so it must run before the taker is stored. With no taker the
        // press stays open and may still become a click.
        if (taker && taker != pressed) LetGo();
        if (taker) pressed = dragged = taker;
        // The first drag carries the whole way from the press, so the distance spent below the
        // threshold is not lost.
        event.delta = event.position - event.pressPosition;
        Tell(dragged, [&](PointerHandler& it) { it.OnDragBegin(event); });
    }
    Tell(dragged, [&](PointerHandler& it) { it.OnDrag(event); });
}

void PointerRouter::Release() {
    if (!pressed) return;
    const Ref<Node> target = pressed;
    // Decided before LetGo, which clears `dragged`. A press that travelled without starting a drag
    // still clicks if it ends over the same target.
    const bool isClick =
        !dragged && IsInteractable(*target) && (!hasTravelled || PointerTargetAt(event.position) == target);
    LetGo();
    if (isClick) Tell(target, [&](PointerHandler& it) { it.OnPointerClick(event); });
}

void PointerRouter::LetGo() {
    Tell(std::exchange(dragged, {}), [&](PointerHandler& it) { it.OnDragEnd(event); });
    Tell(std::exchange(pressed, {}), [&](PointerHandler& it) { it.OnPointerUp(event); });
}

void PointerRouter::Hover(Ref<Node> top) {
    std::vector<Ref<Node>> chain;
    for (Ref<Node> node = top; node; node = node->Parent()) chain.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(hovered, chain);
    // Nodes in both chains hear nothing: going from a button to its sibling tells the two of them
    // but not their parent.
    for (const Ref<Node>& node : before)
        if (!std::ranges::count(chain, node)) Tell(node, [](PointerHandler& it) { it.OnPointerExit(); });
    for (const Ref<Node>& node : chain)
        if (!std::ranges::count(before, node)) Tell(node, [](PointerHandler& it) { it.OnPointerEnter(); });
}

void PointerRouter::Wheel(float notches) {
    // Asking is the action here: the turn climbs until a handler uses it, and the node found is
    // not needed.
    FirstWilling(ElementAt(event.position), [&](PointerHandler& it) { return it.OnWheel(notches); });
}

}  // namespace merinth
