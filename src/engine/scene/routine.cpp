/*
 * Runs a coroutine and those it awaits as one routine. Each awaited Routine inherits the
 * RunningRoutine of its caller, so a wait at any depth records its frame and wake time there, and
 * Resume continues at that innermost frame.
 */
#include "engine/scene/running_routine.h"
#include "engine/scene/world.h"

namespace merinth {
namespace {

// Sixty frames of 1/60 s must count as a second.
constexpr double kTimeTolerance = 1e-5;

double NowOn(bool isScaled) {
    return isScaled ? Time::Now() : Time::UnscaledNow();
}

}  // namespace

Routine::~Routine() {
    if (frame) frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    // Carries a failure from the awaited routine into its caller, level by level.
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Waiting::await_suspend(Routine::Frame frame) const {
    RunningRoutine& running = *frame.promise().running;
    running.waitingFrame = frame;
    running.isScaled = isScaled;
    running.wakeTime = NowOn(isScaled) + (seconds > 0 ? seconds : 0);
    running.waitBeganInFrame = Time::Frame();
}

RoutineHandle::operator bool() const {
    const auto routine = running.lock();
    return routine && !routine->IsOver();
}

// The frame is read before the move empties `body`, because waitingFrame is declared before
// routine.
RunningRoutine::RunningRoutine(Component& owner, Routine body)
    : waitingFrame(body.frame), owner(owner), routine(std::move(body)) {
    routine->frame.promise().running = this;
}

bool RunningRoutine::IsDue() const {
    return !isStopped && Time::Frame() > waitBeganInFrame && NowOn(isScaled) + kTimeTolerance >= wakeTime;
}

void RunningRoutine::Resume() {
    isExecuting = true;
    waitingFrame.resume();
    isExecuting = false;

    const bool isDone = routine->frame.done();
    if (isDone) Guarded(owner.Get(), [&] { routine->await_resume(); });
    if (isDone || isStopped) Stop();
}

void RunningRoutine::Stop() {
    isStopped = true;
    // Destroying a frame while it executes is undefined behaviour, so Resume calls Stop again once
    // control is back.
    if (!isExecuting) routine.reset();
}

}  // namespace merinth
