/*
 * Turns a <controller> element into an ordered list of states and refuses a broken one. Named asks
 * the ReadDefinitions cache, which runs the constructor on a name's first use; a constructor that
 * throws leaves nothing cached, so the next call reads again. The constructor expands uses first,
 * then reads the states, then checks the links between them.
 */
#include "engine/animation/controller.h"

#include "engine/animation/definitions.h"

namespace merinth {
namespace {

constexpr float kUsualFade = 0.12f;

Controller::State ReadState(const Element& state, float usualFade) {
    if (state.kind != "state") throw ContentError(state, "a controller cannot hold <{}>", state.kind);
    state.AllowOnly({"name", "clip", "fade", "speed", "speedBy", "while", "until", "next", "hold", "final"});
    return {.name = state.Get<std::string>("name"),
            .clip = state.Get("clip", ClipName()),
            .fade = state.Get("fade", usualFade),
            .speed = state.Get("speed", 1.f),
            .speedBy = state["speedBy"],
            .during = state["while"],
            .until = state["until"],
            .next = state["next"],
            .hold = state.Get("hold", false),
            .isFinal = state.Get("final", false)};
}

}  // namespace

DEFINITION("controller", [](const Element& definition) { Controller::Named(definition.Name()); });

const Controller& Controller::Named(const std::string& name) {
    return SystemOf<ReadDefinitions<Controller>>().Get("controller", name);
}

Controller::Controller(const Element& definition) {
    const Element whole = WithUses(definition);
    whole.AllowOnly({"name", "fade"});
    for (const Element& child : whole.children) {
        const State state = ReadState(child, whole.Get("fade", kUsualFade));
        // A later state of the same name takes the earlier one's place whole, so one written after
        // a <use> overrides the used one but keeps its position: idle, walk, idle gives idle,
        // walk.
        if (const auto same = std::ranges::find(states, state.name, &State::name); same != states.end())
            *same = state;
        else
            states.push_back(state);
    }
    if (states.empty()) throw ContentError(whole, "a controller needs a state");
    // Checked once all are read, since next may name a state further down.
    for (const State& state : states)
        if (!state.next.empty() && !Find(state.next)) throw ContentError(whole, "there is no state \"{}\"", state.next);
}

const Controller::State* Controller::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace merinth
