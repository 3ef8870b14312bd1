#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Fires an event when the hero or an enemy enters or leaves its trigger zone.
class EnterExitTrigger : public Component {
public:
    enum class ActivationType { Player, Enemy, Both };

    ActivationType activationType = ActivationType::Player;
    /// Both pass who came or went.
    Event<Ref<Node>> EnterEvent;
    Event<Ref<Node>> ExitEvent;

private:
    void OnTriggerEnter(Node& other) override { Report(other, EnterEvent); }
    void OnTriggerExit(Node& other) override { Report(other, ExitEvent); }
    void Report(Node& other, const Event<Ref<Node>>& event) const;
};

}  // namespace merinth
