/*
 * Keeps the one frame clock that Time's static methods share. Advance limits the frame's length,
 * scales it and adds both lengths to their totals, so the deltas and totals hold still between
 * frames.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace merinth {
namespace {

struct Clock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double now = 0, unscaledNow = 0;
    std::int64_t frame = 0;
} frameClock;

}  // namespace

float Time::Delta() {
    return frameClock.delta;
}
float Time::UnscaledDelta() {
    return frameClock.unscaledDelta;
}
double Time::Now() {
    return frameClock.now;
}
double Time::UnscaledNow() {
    return frameClock.unscaledNow;
}
std::int64_t Time::Frame() {
    return frameClock.frame;
}
float Time::Scale() {
    return frameClock.scale;
}
void Time::SetScale(float scale) {
    frameClock.scale = scale > 0 ? scale : 0;
}
void Time::Reset() {
    frameClock = {};
}

void Time::Advance(float seconds) {
    // A frame of 0.25 counts as 0.1 and, at scale 0.5, adds 0.05 to scaled time; a negative one
    // counts as 0.
    frameClock.unscaledDelta = seconds > 0 ? std::min(seconds, kLongestFrame) : 0;
    frameClock.delta = frameClock.unscaledDelta * frameClock.scale;
    frameClock.now += frameClock.delta;
    frameClock.unscaledNow += frameClock.unscaledDelta;
    ++frameClock.frame;
}

}  // namespace merinth
