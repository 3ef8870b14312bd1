/*
 * Chooses a clip by name, set or default and plays it through ClipPlayer without a fade, halting
 * it when the component is disabled.
 */
#include "engine/animation/animation.h"

#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(Animation, ClipPlayer) {
    FIELDS(clip, set, playOnEnable);
    OPERATIONS(Play, Stop);
}

void Animation::Play(const std::string& name) {
    const std::string inSet = set + '.' + name;
    const std::string& chosen = name.empty() ? clip.name : Content::Find("clip", inSet) ? inSet : name;
    if (!chosen.empty()) Begin(Clip::Named(chosen), /*fadeSeconds=*/0, /*restoresRest=*/false);
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    // A clip begun while this was disabled goes on and does not give way to the default.
    if (playOnEnable && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    ClipPlayer::OnDisable();
    Halt();
}

}  // namespace merinth
