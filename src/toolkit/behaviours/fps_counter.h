#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Text;

/// Samples the frame rate and shows it in a label, if it has one.
class FpsCounter : public Component {
public:
    /// The last five samples, oldest first, each followed by a space.
    std::string GetLastFpsCount() const;
    std::string GetCurrentFps() const { return std::to_string(fps); }

    Ref<Text> textComponent;
    /// Seconds between samples.
    float frequency = 0.5f;
    int fps = 0;
    std::vector<int> lastFps;

private:
    void OnEnable() override { Restart(sampling, Sample()); }
    Routine Sample();

    RoutineHandle sampling;
};

}  // namespace merinth
