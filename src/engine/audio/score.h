#pragma once

#include "engine/scene/content.h"

namespace merinth {

/// A tune, read from the staves of a <sound> (docs/sound.md).
struct Score {
    struct Staff {
        /// A General MIDI program, counted from 0, or a drum kit.
        int program = 0;
        bool isDrums = false;
        float volume = 1, pan = 0;
    };
    struct Note {
        double time;
        int staff, key;
        /// From 1 to 127; 0 ends the note.
        int velocity;
    };

    static bool IsScore(const Element& definition) { return definition.Has("tempo"); }
    /// Throws a ContentError.
    explicit Score(const Element& definition);

    std::vector<Staff> staves;
    /// In order of time, in seconds.
    std::vector<Note> notes;
    double length = 0;
    float level = 1;
};

}  // namespace merinth
