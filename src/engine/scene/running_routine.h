#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace merinth {

/// A routine from its first step to its end, shared by its component and the world's list of waits.
struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine);

    bool IsOver() const { return isStopped; }
    bool IsDue() const;
    void Resume();
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    /// The innermost frame: the one that waits.
    std::coroutine_handle<> waitingFrame;
    double wakeTime = 0;
    std::int64_t waitBeganInFrame = 0;
    bool isScaled = false;

private:
    Ref<Component> owner;
    std::optional<Routine> routine;
    bool isExecuting = false;
    bool isStopped = false;
};

}  // namespace merinth
