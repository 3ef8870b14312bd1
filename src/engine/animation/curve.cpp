/*
 * Finds a curve's value at a time by searching for the two keys around it and easing between them.
 * FindSlopes must run first for Smooth keys, as ValueAt bends their path by the stored slopes. The
 * ease that counts is that of the key ahead.
 */
#include "engine/animation/curve.h"

#include "engine/scene/declare.h"

namespace merinth {

ENUM(Ease, Smooth, Linear, In, Out, Back, Step);

namespace {

Vec4 SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec4(0);
}

/// The harmonic mean never overshoots a key.
Vec4 MeanSlope(Vec4 before, Vec4 after) {
    // Each number apart: slopes 1 and 3 give 1.5, while a change of sign leaves 0, so the value is
    // flat where it turns.
    Vec4 mean(0);
    for (int i = 0; i < 4; ++i)
        if (before[i] * after[i] > 0) mean[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return mean;
}

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Goes from 0 to 1 but passes 1 on the way: t = 0.5 gives 1.0875.
        case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Step: return 0;
        default: return t;
    }
}

}  // namespace

void Curve::FindSlopes(bool isLoop) {
    if (keys.size() < 2) return;
    const size_t last = keys.size() - 1;
    for (size_t i = 1; i < last; ++i)
        keys[i].slope = MeanSlope(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    // In a loop the last key and the first are one moment, so they share a slope.
    if (isLoop)
        keys[0].slope = keys[last].slope =
            MeanSlope(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
}

Vec4 Curve::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // Here from.time <= time < to.time, so span is above 0 even where keys share a time.
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (to.ease != Ease::Smooth) return glm::mix(from.value, to.value, Eased(to.ease, t));
    const Vec4 bend = (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

const std::string* Curve::TextAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &next[-1].text;
}

}  // namespace merinth
