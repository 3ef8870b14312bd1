#pragma once

#include <chrono>
#include <cstdint>

namespace merinth {

using Seconds = std::chrono::duration<float>;
/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Frame time in seconds. Scaled time stands still at scale 0; unscaled time never does.
class Time {
public:
    /// A longer frame counts as this long.
    static constexpr float kLongestFrame = 0.1f;

    static float Delta();
    static float UnscaledDelta();
    /// Seconds since the world was made.
    static double Now();
    static double UnscaledNow();
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

private:
    friend class World;
    static void Reset();
    static void Advance(float seconds);
};

}  // namespace merinth
