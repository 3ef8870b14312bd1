#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Fires an event when the hero or an enemy enters or leaves its trigger zone.
class EnterExitTrigger : public Component {
public:
    enum class ActivationType { Player, Enemy, Both };

    ActivationType activationType = ActivationType::Player;
    Event<> EnterEvent;
    Event<> ExitEvent;
    /// Who came or went, for the events' listeners.
    Ref<Node> visitor;

private:
    void OnTriggerEnter(Node& other) override { Report(other, EnterEvent); }
    void OnTriggerExit(Node& other) override { Report(other, ExitEvent); }
    void Report(Node& other, const Event<>& event);
};

}  // namespace merinth
