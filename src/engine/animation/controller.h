#pragma once

#include "engine/animation/clip.h"

namespace merinth {

/// A <controller>, read: the states of an Animator (docs/animation.md).
struct Controller {
    struct State {
        std::string name;
        ClipName clip;
        float fade = 0;
        float speed = 1;
        /// Each names a parameter, or is empty.
        std::string speedBy, during, until;
        /// The state that follows its clip's end; empty to come to rest.
        std::string next;
        bool hold = false;
        bool isFinal = false;
    };

    /// Read on first use and kept with the world. Throws a Failure when it is missing or broken.
    static const Controller& Named(const std::string& name);
    explicit Controller(const Element& definition);

    /// Null when there is none.
    const State* Find(std::string_view name) const;

    /// Never empty; the first is where it starts and rests.
    std::vector<State> states;
};

}  // namespace merinth
