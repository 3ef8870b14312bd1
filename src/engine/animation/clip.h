#pragma once

#include "engine/animation/curve.h"
#include "engine/audio/sound.h"
#include "engine/scene/content.h"
#include "engine/scene/types.h"

namespace merinth {

/// Names a <clip> of the content (docs/animation.md).
using ClipName = Asset<"clip">;

/// What a track changes.
struct TrackTarget {
    /// Numbers is a field that can be blended; Text is any other.
    enum class Kind { Position, Rotation, Scale, Active, Numbers, Text };

    bool IsTransform() const { return kind <= Kind::Scale; }
    bool IsBlended() const { return kind != Kind::Active && kind != Kind::Text; }
    bool operator==(const TrackTarget&) const = default;

    Kind kind = Kind::Position;
    const TypeInfo* type = nullptr;
    std::string field;
    /// How many floats a Numbers field holds.
    int width = 0;
};

/// A <clip>, read.
struct Clip {
    struct Track {
        /// "#Name" is a joint at any depth, which a model may lack.
        std::string path;
        TrackTarget target;
        Curve curve;
    };
    struct Cue {
        float time = 0;
        /// A named event and its argument, bindings and a sound; any may be empty.
        std::string name, argument, call;
        Sound sound;
    };

    /// Read on first use and kept with the world. Throws a Failure when it is missing or broken.
    static const Clip& Named(const std::string& name);
    explicit Clip(const Element& definition);

    std::string name;
    float length = 0;
    bool loop = false;
    bool realTime = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
};

}  // namespace merinth
