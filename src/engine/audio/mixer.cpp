#include "engine/audio/mixer.h"

#include "engine/scene/content.h"

namespace merinth {

DEFINITION("sound", nullptr);

class AudioDevice {};
struct Mixer::Playing {};

void PlayOneShot(const Sound& sound, float volume, float pitch, Bus bus) {
    SystemOf<Mixer>().PlayOneShot(sound, volume, pitch, bus);
}

Mixer::Mixer() = default;
Mixer::~Mixer() = default;
void Mixer::PlayOneShot(const Sound&, float, float, Bus) {}
void Mixer::Play(AudioSource&) {}
void Mixer::Stop(const AudioSource&) {}
void Mixer::SetPaused(bool) {}
void Mixer::Step(Phase) {}

}  // namespace merinth
