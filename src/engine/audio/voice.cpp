/*
 * Plays one sound through an OpenAL source that the voice owns. The constructor settles the kind:
 * a tune has stream buffers and an effect has none, which is what Update goes by. Update must be
 * called again and again, since it starts the source and, for a tune, moves buffers from
 * freeBuffers through the queue and back.
 */
#include "engine/audio/voice.h"

#include <AL/alext.h>

#include "engine/audio/notes.h"

namespace merinth {
namespace {

// Together over half a second, which outlasts a slow frame.
constexpr int kStreamBuffers = 12;
constexpr int kFramesInBuffer = 2048;
// Spreads the rendering out: filling all twelve buffers takes three updates.
constexpr int kMostBuffersAnUpdate = 4;
constexpr float kLowestPitch = 0.05f, kHighestPitch = 4;

}  // namespace

Voice::Voice(AudioDevice& device, const Element& sound, bool loop) : device(device) {
    if (Score::IsScore(sound)) {
        // The score is read on the calling thread, so a ContentError leaves the constructor before
        // any OpenAL object exists, and the other thread never touches the element.
        comingOrchestra = std::async(std::launch::async,
                                     [score = Score(sound), loop] { return std::make_unique<Orchestra>(score, loop); });
        streamBuffers.resize(kStreamBuffers);
        alGenBuffers(kStreamBuffers, streamBuffers.data());
        freeBuffers = streamBuffers;
        alGenSources(1, &source);
    } else {
        const ALuint buffer = device.BufferOf(sound);
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, buffer);
        alSourcei(source, AL_LOOPING, loop);
    }
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one. An effect's buffer is not deleted here.
    alDeleteSources(1, &source);
    alDeleteBuffers(streamBuffers.size(), streamBuffers.data());
}

void Voice::Adjust(float gain, float pitch, bool lowPass) {
    alSourcef(source, AL_GAIN, Clamp01(gain));
    alSourcef(source, AL_PITCH, std::clamp(pitch, kLowestPitch, kHighestPitch));
    alSourcei(source, AL_DIRECT_FILTER, lowPass ? device.LowPassFilter() : AL_FILTER_NULL);
}

bool Voice::Update() {
    if (!streamBuffers.empty()) return Stream();
    // A source that has ended is stopped, not initial, so an effect is not started twice.
    if (Query(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source);
    return Query(AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::WaitUntilReady() const {
    // The future is not valid for an effect, nor once Stream has taken the orchestra.
    if (comingOrchestra.valid()) comingOrchestra.wait();
}

bool Voice::Stream() {
    if (!orchestra) {
        if (comingOrchestra.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
        orchestra = comingOrchestra.get();
        if (!orchestra->HasInstruments()) Log::Warning("the sound font is missing, so there is no music");
    }
    // Asked first: a source that has run dry counts all its buffers as played, and must not play them again.
    const bool hasRunDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
    for (int i = 0; i < kMostBuffersAnUpdate && !freeBuffers.empty() && !orchestra->IsOver(); ++i) {
        const std::vector<float> samples = orchestra->Play(kFramesInBuffer);
        alBufferData(freeBuffers.back(), AL_FORMAT_STEREO_FLOAT32, samples.data(), std::span(samples).size_bytes(),
                     kSampleRate);
        alSourceQueueBuffers(source, 1, &freeBuffers.back());
        freeBuffers.pop_back();
    }
    // After the tune's end nothing more is queued, but the voice lives on until the last buffer
    // has played.
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    if (hasRunDry) alSourcePlay(source);
    return true;
}

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace merinth
