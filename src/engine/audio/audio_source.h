#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace merinth {

/// Plays its clip, following its fields from frame to frame, and one-shots beside it. Sound has no place in the world.
class AudioSource : public Component {
public:
    /// From the clip's start. It stops when the source is disabled.
    void Play();
    void Stop();
    /// With the volume, pitch and bus that the source has just now.
    void PlayOneShot(const Sound& sound);
    /// One of the sounds, at a pitch that varies a little.
    void PlayVaried(const std::vector<Sound>& sounds);

    Sound clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = true;
    Bus bus = Bus::Sounds;
    /// Muffles the clip.
    bool lowPass = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace merinth
