/*
 * Opens an OpenAL device, real or loopback, and keeps one buffer of samples for each recipe name.
 * Open makes the device and then its context; the constructor makes that context current before it
 * creates the filter, as AL calls act on the current context. A loopback device sounds only as far
 * as Render draws samples from it.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/notes.h"
#include "engine/audio/recipe.h"

namespace merinth {
namespace {

// What is left of the high notes behind the low-pass filter.
constexpr float kMuffledTreble = 0.02f;

// clang-format off
constexpr ALCint kSpeakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint kLoopback[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                ALC_FREQUENCY, kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
// clang-format on

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(bool isLoopback) {
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, isLoopback ? kLoopback : kSpeakers) : nullptr;
    if (context) return std::make_unique<AudioDevice>(device, context, isLoopback);
    // Without a context there is no AudioDevice to close the device later, so it is closed here.
    if (device) alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device(device), context(context), isLoopback(isLoopback) {
    alcMakeContextCurrent(context);
    alGenFilters(1, &lowPassFilter);
    alFilteri(lowPassFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(lowPassFilter, AL_LOWPASS_GAINHF, kMuffledTreble);
}

AudioDevice::~AudioDevice() {
    // Buffers and filter go while the context is still current; the context is then released,
    // destroyed, and only after that its device closed.
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &lowPassFilter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint AudioDevice::BufferOf(const Element& recipe) {
    // A new name enters the map as 0, which is no buffer; if Synthesize throws, the 0 stays and
    // the next call tries again.
    ALuint& buffer = buffers[recipe.Name()];
    if (buffer != 0) return buffer;
    const std::vector<float> samples = Recipe(recipe).Synthesize();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), std::span(samples).size_bytes(), kSampleRate);
    return buffer;
}

void AudioDevice::SetPaused(bool isPaused) {
    if (!isLoopback) (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames, each a left and a right sample, hence the half.
    if (isLoopback) alcRenderSamplesSOFT(device, samples.data(), samples.size() / 2);
}

}  // namespace merinth
