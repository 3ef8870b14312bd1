/*
 * Passes a node that enters or leaves on to the matching event, if its tag fits the activation
 * type.
 */
#include "toolkit/behaviours/enter_exit_trigger.h"

#include "engine/scene/declare.h"

namespace merinth {

ENUM(EnterExitTrigger::ActivationType, Player, Enemy, Both);

COMPONENT(EnterExitTrigger, Component) {
    FIELDS(activationType, EnterEvent, ExitEvent);
}

void EnterExitTrigger::Report(Node& other, const Event<Ref<Node>>& event) const {
    // Both is neither Enemy nor Player, so it lets either tag through; other tags never pass.
    const bool isWanted = (other.tag == "Player" && activationType != ActivationType::Enemy) ||
                          (other.tag == "Enemy" && activationType != ActivationType::Player);
    if (isWanted) event.Invoke(other);
}

}  // namespace merinth
