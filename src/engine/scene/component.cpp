/*
 * Carries out a component's state changes and owns its routines. Changes of state are passed on
 * through Lifecycle::Refresh; routines are kept in ownRoutines and handed to the Lifecycle's
 * schedule, while callers hold only a weak handle.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/types.h"

namespace merinth {
namespace {

// Both parameters are taken by value because the coroutine's frame outlives the call that made it.
Routine ActAfter(Waiting wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabledFlag = value;
    if (ownerNode->IsActiveInTree()) Lifecycle::Current().Refresh(*this);
}

void Component::Remove() {
    // The flag goes up first, so a repeated call does nothing and Run refuses new routines while
    // the old ones stop.
    if (std::exchange(removedFlag, true)) return;
    StopAllRoutines();
    Lifecycle::Current().FreeAtFrameEnd(*this);
    Lifecycle::Current().Refresh(*this);
}

RoutineHandle Component::Run(Routine routine) {
    RoutineHandle handle;
    if (removedFlag || !ownerNode->IsActiveInTree()) return handle;

    const auto running = std::make_shared<RunningRoutine>(*this, std::move(routine));
    std::erase_if(ownRoutines, [](const auto& earlier) { return earlier->IsOver(); });
    // Listed before the first Resume, so that a StopAllRoutines called from inside the routine
    // reaches it; the local shared pointer keeps it alive meanwhile.
    ownRoutines.push_back(running);
    Lifecycle::Current().Schedule(running);
    handle.running = running;
    running->Resume();
    return handle;
}

void Component::Stop(RoutineHandle& handle) {
    // Empties the caller's handle; a routine that is already gone fails the lock and is skipped.
    if (const auto running = std::exchange(handle.running, {}).lock()) running->Stop();
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    Stop(handle);
    handle = Run(std::move(routine));
}

void Component::StopAllRoutines() {
    // The list is moved out first, so a stopping routine may change ownRoutines without upsetting
    // this loop.
    for (const auto& running : std::exchange(ownRoutines, {})) running->Stop();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Run(ActAfter(Wait(seconds), std::move(action)));
}

RoutineHandle Component::AfterReal(float seconds, std::function<void()> action) {
    return Run(ActAfter(WaitReal(seconds), std::move(action)));
}

void LogAbsentSingleton(const std::type_info& type, WhenAbsent whenAbsent) {
    if (whenAbsent == WhenAbsent::Quiet) return;
    Log::Write(whenAbsent == WhenAbsent::LogError ? Log::Kind::Error : Log::Kind::Warning,
               fmt::format("[{}] error!", ReadableName(type)));
}

}  // namespace merinth
