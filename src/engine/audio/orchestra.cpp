/*
 * Renders a score to stereo samples with FluidSynth. The constructor builds the synth, loads the
 * sound font and seats each staff on a channel of its own; if the font fails to load, IsOver is
 * true from the start. Each Play goes on where the last one stopped, striking due notes and then
 * rendering a short block, so time and nextNote must move together.
 */
#include "engine/audio/orchestra.h"

#include <fluidsynth.h>

#include <mutex>

#include "engine/audio/notes.h"

namespace merinth {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kFullGain = 0.4;
constexpr double kRingOut = 1.5;
// Notes are struck only between blocks, so they can fall up to 64 frames late, about 1.5 ms.
constexpr int kBlock = 64;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91, kReverbSend = 60;

fluid_settings_t* MakeSettings(float level) {
    static std::once_flag prepared;
    // Drivers and log functions belong to the whole library, so they are set once, before the
    // first settings are made.
    std::call_once(prepared, [] {
        // It only fills our buffers, so it need not look for sound devices, or talk.
        const char* noDrivers[] = {nullptr};
        fluid_audio_driver_register(noDrivers);
        for (int kind = FLUID_PANIC; kind < LAST_LOG_LEVEL; ++kind) fluid_set_log_function(kind, nullptr, nullptr);
    });
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", kFullGain * level);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.65);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setint(settings, "synth.polyphony", 96);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    return settings;
}

int ControlValue(float share) {
    return RoundToInt(Clamp01(share) * 127);
}

}  // namespace

// The order of the members matters: MakeSettings reads score, not the moved-from argument, and the
// synth needs the settings.
Orchestra::Orchestra(Score given, bool loop)
    : score(std::move(given)), loop(loop), settings(MakeSettings(score.level)), synth(new_fluid_synth(settings)) {
    const int font = fluid_synth_sfload(synth, kSoundFont, /*reset_presets=*/0);
    hasInstruments = font != FLUID_FAILED;
    if (hasInstruments) Seat(font);
}

Orchestra::~Orchestra() {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

void Orchestra::Seat(int font) {
    // The channel is the staff's index, which StrikeDueNotes relies on when it strikes on
    // note.staff. Pan runs from -1 to 1 and is brought to 0 to 1 first.
    for (int channel = 0; const Score::Staff& staff : score.staves) {
        fluid_synth_program_select(synth, channel, font, staff.isDrums ? kDrumBank : 0, staff.program);
        fluid_synth_cc(synth, channel, kVolumeControl, ControlValue(staff.volume));
        fluid_synth_cc(synth, channel, kPanControl, ControlValue((staff.pan + 1) / 2));
        fluid_synth_cc(synth, channel++, kReverbControl, kReverbSend);
    }
}

bool Orchestra::IsOver() const {
    return !hasInstruments || (!loop && time > score.length + kRingOut);
}

std::vector<float> Orchestra::Play(int frames) {
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    for (int done = 0; done < frames; done += kBlock) {
        StrikeDueNotes();
        const int count = std::min(kBlock, frames - done);
        fluid_synth_write_float(synth, count, samples.data(), 2 * done, 2, samples.data(), 2 * done + 1, 2);
        time += static_cast<double>(count) / kSampleRate;
    }
    return samples;
}

void Orchestra::StrikeDueNotes() {
    // Needs the notes sorted by time; a velocity of 0 releases the key.
    for (; nextNote < score.notes.size() && score.notes[nextNote].time <= time; ++nextNote) {
        const Score::Note& note = score.notes[nextNote];
        fluid_synth_noteon(synth, note.staff, note.key, note.velocity);
    }
    if (loop && time >= score.length) {
        // Subtracted, not set to 0, so the part of a block past the end counts and the loop keeps
        // its tempo.
        time -= score.length;
        nextNote = 0;
    }
}

}  // namespace merinth
