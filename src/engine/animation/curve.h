#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace merinth {

/// How a value travels to a key. Smooth flows through the keys and slows down only where it turns or ends.
enum class Ease { Smooth, Linear, In, Out, Back, Step };

/// A value over time: up to four numbers, or a text that switches at each key.
struct Curve {
    struct Key {
        float time = 0;
        Ease ease = Ease::Smooth;
        std::string text;
        Vec4 value{0};
        Vec4 slope{0};
    };

    /// Once the keys are in order and have their values.
    void FindSlopes(bool isLoop);
    Vec4 ValueAt(float time) const;
    /// Null before the first key.
    const std::string* TextAt(float time) const;

    std::vector<Key> keys;
};

}  // namespace merinth
