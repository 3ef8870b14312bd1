#pragma once

#include <array>
#include <memory>

#include "engine/audio/sound.h"
#include "engine/scene/world.h"

namespace merinth {

class AudioDevice;
class AudioSource;

/// All that sounds: SystemOf<Mixer>(). Without a sound device it does no work.
class Mixer : public System {
public:
    static constexpr float kFullVolume = 0;
    static constexpr float kMuted = -80;

    Mixer();
    ~Mixer() override;

    /// In decibels, from kMuted to kFullVolume.
    void SetVolume(Bus bus, float decibels) { volumes[static_cast<size_t>(bus)] = decibels; }
    float Volume(Bus bus) const { return volumes[static_cast<size_t>(bus)]; }

    void PlayOneShot(const Sound& sound, float volume, float pitch, Bus bus);
    void Play(AudioSource& source);
    void Stop(const AudioSource& source);
    /// Holds all sound while no frames run.
    void SetPaused(bool value);
    /// What the loopback device sounds in its next seconds: left and right by turns, from -1 to 1.
    std::vector<float> Listen(float seconds);

    void Step(Phase phase) override;

private:
    struct Playing;

    /// Returns false once it has ended.
    bool Update(const Playing& entry) const;
    bool IsCrowded(const Sound& sound) const;

    std::array<float, 2> volumes{kFullVolume, kFullVolume};
    std::unique_ptr<AudioDevice> device;
    std::vector<Playing> playing;
    bool isPaused = false;
};

}  // namespace merinth
