#pragma once

#include "engine/animation/clip_player.h"
#include "engine/animation/controller.h"

namespace merinth {

/// A state machine that cross-fades between the clips of its controller. It starts afresh when it is enabled again or
/// given another controller.
class Animator : public ClipPlayer {
public:
    /// Enters the state of this name at once, from its start. Does nothing when there is none, or in a final state.
    void SetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    /// Back to the first state, even from a final one.
    void Rebind();
    /// Plays another clip wherever the controller names this one.
    void OverrideClip(const ClipName& original, const ClipName& replacement) { overrides[original.name] = replacement; }

    Asset<"controller"> controller;
    /// The name of the state it is in, for reading only.
    std::string state;

    void Advance() override;

private:
    using State = Controller::State;

    void OnDisable() override;
    /// Returns whether there is a controller.
    bool FollowController();
    void Enter(const State& next, float fade);
    /// Null to stay.
    const State* NextState() const;
    const State& RestingState() const;
    float Parameter(const std::string& name, float fallback) const;
    bool IsOn(const std::string& parameter) const;

    Asset<"controller"> followed;
    const Controller* machine = nullptr;
    const State* current = nullptr;
    std::map<std::string, float> parameters;
    std::map<std::string, ClipName> overrides;
};

}  // namespace merinth
