/*
 * Walks the states of a controller and hands each state's clip to ClipPlayer with a fade.
 * SetTrigger, Rebind and Advance first call FollowController, which makes `machine` and `current`
 * valid or tells them to do nothing. Advance then picks the next state from the parameters and the
 * clip's end, and moves the clip on.
 */
#include "engine/animation/animator.h"

#include "engine/scene/declare.h"

namespace merinth {
namespace {

// Above this, a parameter counts as on.
constexpr float kThreshold = 0.1f;

}  // namespace

COMPONENT(Animator, ClipPlayer) {
    FIELDS(controller, state);
    OPERATIONS(SetTrigger, Rebind);
}

void Animator::SetTrigger(const std::string& name) {
    if (!FollowController() || current->isFinal) return;
    if (const State* next = machine->Find(name)) Enter(*next, next->fade);
}

void Animator::Rebind() {
    if (FollowController()) Enter(machine->states.front(), /*fade=*/0);
}

void Animator::Advance() {
    if (!FollowController()) return;
    if (const State* next = NextState()) Enter(*next, next->fade);
    // Enter can disable this node through what the clip shows, and OnDisable then clears
    // `current`.
    if (current) Proceed(current->speed * Parameter(current->speedBy, 1));
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    Halt();
    current = nullptr;
}

bool Animator::FollowController() {
    if (!controller) return false;
    if (current && controller == followed) return true;
    machine = &Controller::Named(controller.name);
    followed = controller;
    const State& first = machine->states.front();
    // The very first state appears at once; after a change of controller its own fade is used.
    Enter(first, current ? first.fade : 0);
    return current != nullptr;
}

void Animator::Enter(const State& next, float fade) {
    static const Clip kStill(Element{});
    const auto replaced = overrides.find(next.clip.name);
    const ClipName& clip = replaced == overrides.end() ? next.clip : replaced->second;
    // Set before Begin, which may run OnDisable; set afterwards, it would undo the reset.
    current = &next;
    state = next.name;
    Begin(clip ? Clip::Named(clip.name) : kStill, fade, /*restoresRest=*/true);
}

const Controller::State* Animator::NextState() const {
    if (current->isFinal) return nullptr;
    const bool hasEnded = !Playing() && !current->hold;
    // A named successor takes precedence over the resting states.
    if (hasEnded && !current->next.empty()) return machine->Find(current->next);

    // A resting state can be left on any frame. Another one stays until its clip ends without
    // `hold`, or its `until` is on.
    const bool isResting = current == &machine->states.front() || !current->during.empty();
    if (!isResting && !hasEnded && !IsOn(current->until)) return nullptr;
    const State& rest = RestingState();
    return &rest == current ? nullptr : &rest;
}

const Controller::State& Animator::RestingState() const {
    // The order of the states is their priority: the first whose `during` is on wins.
    for (const State& candidate : machine->states)
        if (IsOn(candidate.during)) return candidate;
    return machine->states.front();
}

float Animator::Parameter(const std::string& name, float fallback) const {
    // An unset parameter gives the fallback: 1 leaves a state's speed alone, 0 leaves a condition
    // off.
    const auto found = name.empty() ? parameters.end() : parameters.find(name);
    return found == parameters.end() ? fallback : found->second;
}

bool Animator::IsOn(const std::string& parameter) const {
    return Parameter(parameter, 0) > kThreshold;
}

}  // namespace merinth
