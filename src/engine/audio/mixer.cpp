/*
 * Keeps a list of playing voices, and adjusts and prunes it in the Audio phase. An entry made by
 * Play follows its source's fields; one made by PlayOneShot keeps the values it was given, though
 * both follow the bus volume. Without a device nothing enters the list. Listen drives the same
 * step by hand and collects what a loopback device renders.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/notes.h"
#include "engine/audio/recipe.h"
#include "engine/audio/voice.h"
#include "engine/platform/platform.h"

namespace merinth {
namespace {

constexpr size_t kMostVoices = 32;
// A crowd that makes one sound at one moment is heard once, not ten times as loud.
constexpr double kShortestRepeat = 0.03;
constexpr size_t kListenStep = 2048;

// Decibels to a factor: 0 gives 1 and -20 gives 0.1; kMuted and below give a true 0, which
// PlayOneShot tests for.
float Gain(float decibels) {
    return decibels <= Mixer::kMuted ? 0 : std::pow(10.f, decibels / 20);
}

// Builds the object just to have its constructor throw on a broken definition.
void CheckSound(const Element& sound) {
    if (Score::IsScore(sound))
        Score{sound};
    else
        Recipe{sound};
}

}  // namespace

DEFINITION("sound", CheckSound);

struct Mixer::Playing {
    std::unique_ptr<Voice> voice;
    /// The source whose fields it follows; empty for a one-shot, which keeps the rest.
    Ref<AudioSource> source;
    Sound sound;
    float volume = 1, pitch = 1;
    Bus bus = Bus::Sounds;
    double startedAt = 0;
};

void PlayOneShot(const Sound& sound, float volume, float pitch, Bus bus) {
    SystemOf<Mixer>().PlayOneShot(sound, volume, pitch, bus);
}

Mixer::Mixer() {
    const SoundOutput output = Platform::Exists() ? Platform::Current().options.sound : SoundOutput::None;
    if (output == SoundOutput::None) return;
    device = AudioDevice::Open(output == SoundOutput::Loopback);
    if (!device) Log::Info("There is no sound device: the game runs silent");
}

// Defaulted here, where Playing and AudioDevice are complete. Members go in reverse order, so the
// voices end before their device.
Mixer::~Mixer() = default;

void Mixer::PlayOneShot(const Sound& sound, float volume, float pitch, Bus bus) {
    if (!sound) return;
    // Looked up first, so that a wrong name shows in a silent run too.
    const Element& definition = Content::Get("sound", sound.name);
    if (!device || Gain(Volume(bus)) == 0 || IsCrowded(sound)) return;
    playing.push_back({std::make_unique<Voice>(*device, definition, /*loop=*/false),
                       {},
                       sound,
                       volume,
                       pitch,
                       bus,
                       Time::UnscaledNow()});
}

// Clips started by Play fill the 32 places too, though Play itself is not refused. A second
// one-shot of a sound 0.02 s after the first is dropped, one 0.04 s after is heard.
bool Mixer::IsCrowded(const Sound& sound) const {
    return playing.size() >= kMostVoices || std::ranges::any_of(playing, [&](const Playing& entry) {
               return entry.sound == sound && Time::UnscaledNow() - entry.startedAt < kShortestRepeat;
           });
}

void Mixer::Play(AudioSource& source) {
    // Comes before the checks, so a source has one clip at most, and Play with an empty clip
    // silences the old one.
    Stop(source);
    if (!device || !source.clip) return;
    playing.push_back({std::make_unique<Voice>(*device, Content::Get("sound", source.clip.name), source.loop), source});
}

void Mixer::Stop(const AudioSource& source) {
    std::erase_if(playing, [&](const Playing& entry) { return entry.source.Get() == &source; });
}

void Mixer::SetPaused(bool value) {
    if (std::exchange(isPaused, value) != value && device) device->SetPaused(value);
}

void Mixer::Step(Phase phase) {
    // The test does work: Update passes on the current volume and pitch, then says whether to keep
    // the entry.
    if (phase == Phase::Audio) std::erase_if(playing, [this](const Playing& entry) { return !Update(entry); });
}

bool Mixer::Update(const Playing& entry) const {
    if (const AudioSource* source = entry.source.Get())
        entry.voice->Adjust(source->volume * Gain(Volume(source->bus)), source->pitch, source->lowPass);
    else
        entry.voice->Adjust(entry.volume * Gain(Volume(entry.bus)), entry.pitch, /*lowPass=*/false);
    return entry.voice->Update();
}

std::vector<float> Mixer::Listen(float seconds) {
    std::vector<float> samples(2 * static_cast<size_t>(seconds * kSampleRate));
    for (const Playing& entry : playing) entry.voice->WaitUntilReady();
    // Renders 1024 frames at a time, about 23 ms, with the voices updated in between; without a
    // device the samples stay 0.
    for (size_t done = 0; device && done < samples.size(); done += kListenStep) {
        Step(Phase::Audio);
        device->Render(std::span(samples).subspan(done, std::min(kListenStep, samples.size() - done)));
    }
    return samples;
}

}  // namespace merinth
