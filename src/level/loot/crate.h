#pragma once

#include "engine/audio/audio_source.h"

namespace merinth {

class Animation;

/// Gives gold, and perhaps more, each time the level is played.
class Crate : public Component {
public:
    void BreakThisCrate();

    Ref<Node> model, shards, fx;
    Ref<AudioSource> audioSource;
    Ref<Animation> anim;
    std::vector<Sound> sounds;

private:
    void Start() override;
    Routine JumpNowAndThen();
};

}  // namespace merinth
