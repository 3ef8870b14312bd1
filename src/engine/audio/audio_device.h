#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>

#include "engine/scene/content.h"

namespace merinth {

/// The open sound device, and the effects that have been made for it.
class AudioDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<AudioDevice> Open(bool isLoopback);
    AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback);
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Synthesised on first use.
    ALuint BufferOf(const Element& recipe);
    ALuint LowPassFilter() const { return lowPassFilter; }
    void SetPaused(bool isPaused);
    /// Fills them with left and right by turns; on a real device, does nothing.
    void Render(std::span<float> samples);

private:
    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    ALuint lowPassFilter = 0;
    std::map<std::string, ALuint> buffers;
};

}  // namespace merinth
