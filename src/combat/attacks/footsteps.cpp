/*
 * Hands the whole list of step sounds to the audio source whenever a step is due.
 */
#include "combat/attacks/footsteps.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Footsteps, Component) {
    FIELDS(source, sounds);
    OPERATIONS(PlayFootstepSound);
}

void Footsteps::PlayFootstepSound() {
    source->PlayVaried(sounds);
}

}  // namespace merinth
