#pragma once

#include <fluidsynth/types.h>

#include "engine/audio/score.h"

namespace merinth {

/// Plays a score, a stretch at a time. Making one reads the sound font, and may be done on another thread.
class Orchestra {
public:
    Orchestra(Score score, bool loop);
    Orchestra(const Orchestra&) = delete;
    ~Orchestra();

    bool HasInstruments() const { return hasInstruments; }
    /// Its last note has rung out; never for a loop.
    bool IsOver() const;
    /// The next stretch: left and right by turns.
    std::vector<float> Play(int frames);

private:
    void Seat(int font);
    void StrikeDueNotes();

    Score score;
    bool loop;
    fluid_settings_t* settings;
    fluid_synth_t* synth;
    bool hasInstruments;
    double time = 0;
    size_t nextNote = 0;
};

}  // namespace merinth
