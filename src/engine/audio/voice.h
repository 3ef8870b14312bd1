#pragma once

#include <future>

#include "engine/audio/audio_device.h"
#include "engine/audio/orchestra.h"

namespace merinth {

/// One sound while it plays: an effect from its buffer, or a tune streamed a little ahead.
class Voice {
public:
    /// It is silent until the first Update.
    Voice(AudioDevice& device, const Element& sound, bool loop);
    Voice(const Voice&) = delete;
    ~Voice();

    void Adjust(float gain, float pitch, bool lowPass);
    /// Keeps it going. Returns false once it has ended.
    bool Update();
    /// A tune's instruments come from another thread, which only Listen waits for.
    void WaitUntilReady() const;

private:
    bool Stream();
    ALint Query(ALenum property) const;

    AudioDevice& device;
    ALuint source = 0;
    std::future<std::unique_ptr<Orchestra>> comingOrchestra;
    std::unique_ptr<Orchestra> orchestra;
    std::vector<ALuint> streamBuffers, freeBuffers;
};

}  // namespace merinth
