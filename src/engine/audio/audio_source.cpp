/*
 * Hands an AudioSource's requests to the Mixer, which holds the voices; the source keeps only the
 * fields that the mixer reads.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"

namespace merinth {

ENUM(Bus, Sounds, Music);

COMPONENT(AudioSource, Component) {
    FIELDS(clip, volume, pitch, loop, playOnEnable, bus, lowPass);
    OPERATIONS(Play, Stop, PlayOneShot);
}

void AudioSource::Play() {
    if (IsLive()) SystemOf<Mixer>().Play(*this);
}

void AudioSource::Stop() {
    SystemOf<Mixer>().Stop(*this);
}

void AudioSource::PlayOneShot(const Sound& sound) {
    // Qualified, as the method's own name hides the free function.
    merinth::PlayOneShot(sound, volume, pitch, bus);
}

void AudioSource::OnEnable() {
    if (playOnEnable) SystemOf<Mixer>().Play(*this);
}

void AudioSource::PlayVaried(const std::vector<Sound>& sounds) {
    // Stays in the field, where PlayOneShot reads it, so a clip that is playing changes pitch too.
    pitch = Random::Cosmetic().Range(0.9f, 1.1f);
    if (!sounds.empty()) PlayOneShot(Random::Cosmetic().Pick(sounds));
}

}  // namespace merinth
