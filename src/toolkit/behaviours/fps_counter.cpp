/*
 * Measures the frame rate in an endless routine, restarted on each enable, and keeps the latest
 * results for the label and the getters.
 */
#include "toolkit/behaviours/fps_counter.h"

#include "engine/scene/declare.h"
#include "engine/ui/text.h"

namespace merinth {

COMPONENT(FpsCounter, Component) {
    FIELDS(textComponent, frequency, fps);
}

constexpr size_t kSamplesKept = 5;

std::string FpsCounter::GetLastFpsCount() const {
    std::string text;
    for (int sample : lastFps) text += fmt::format("{} ", sample);
    return text;
}

Routine FpsCounter::Sample() {
    while (true) {
        const auto firstFrame = Time::Frame();
        const double began = Time::UnscaledNow();
        co_await Wait(frequency);
        // Divides by the real time that passed, not by `frequency`, so a late wake-up does not
        // distort the rate: 33 frames in 0.55 s give 60.
        fps = RoundToInt((Time::Frame() - firstFrame) / (Time::UnscaledNow() - began));
        if (textComponent) textComponent->text = "FPS: " + GetCurrentFps();
        lastFps.push_back(fps);
        if (lastFps.size() > kSamplesKept) lastFps.erase(lastFps.begin());
    }
}

}  // namespace merinth
