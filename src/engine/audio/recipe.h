#pragma once

#include "engine/scene/content.h"

namespace merinth {

/// How a sound effect is made: a few layers of tone or noise (docs/sound.md).
class Recipe {
public:
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Metal, Noise };

    struct Layer {
        Wave wave = Wave::Sine;
        float start = 0, length = 0, attack = 0, decay = 0, volume = 1, drive = 0;
        /// Each glides through its frequencies over the layer's length; the filters' may be empty.
        std::vector<float> pitch, lowPass, highPass, bandPass;
        float resonance = 1;
        /// Times a second, and depth.
        Vec2 vibrato{0}, tremolo{0};
    };

    /// Throws a ContentError.
    explicit Recipe(const Element& definition);

    /// One channel at kSampleRate; the same every time.
    std::vector<float> Synthesize() const;

private:
    std::string name;
    std::vector<Layer> layers;
    float level = 1;
    float room = 0;
};

}  // namespace merinth
