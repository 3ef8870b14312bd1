#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merinth {

class AudioSource;

/// Plays a character's steps.
class Footsteps : public Component {
public:
    void PlayFootstepSound();

    Ref<AudioSource> source;
    std::vector<Asset<"sound">> sounds;
};

}  // namespace merinth
