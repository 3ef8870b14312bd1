/*
 * Runs three countdowns from Update through one shared helper; they end by firing an event, hiding
 * a node or destroying it. Timer counts unscaled time, the other two Time::Delta().
 */
#include "toolkit/behaviours/timers.h"

#include "engine/scene/declare.h"

namespace merinth {

ENUM(Timer::ActivationType, WhenEnabled, NeedActivation);

COMPONENT(Timer, Component) {
    FIELDS(activationType, delayTime, targetEvent);
    OPERATIONS(StopTimer);
    OVERLOAD(StartTimer, void());
}

COMPONENT(AutoDisableTimer, Component) {
    FIELDS(startOnEnable, delayTime);
    OPERATIONS(ResetTimer);
    OVERLOAD(StartDisableTimer, void());
}

COMPONENT(AutoDestroyTimer, Component) {
    FIELDS(delayTime);
}

bool HasRunOut(float& countdown, float elapsed) {
    // Tested before the subtraction, so the end shows one call late: 0.02 less 0.03 returns false,
    // and the next call returns true.
    if (countdown <= 0) return true;
    countdown -= elapsed;
    return false;
}

void Timer::StartTimer(float seconds) {
    _time = seconds;
    _work = true;
}

void Timer::OnEnable() {
    if (activationType == ActivationType::WhenEnabled) StartTimer();
}

void Timer::Update() {
    if (!_work || !HasRunOut(_time, Time::UnscaledDelta())) return;
    // Cleared before the event fires, so a handler that calls StartTimer again keeps its new
    // countdown.
    _work = false;
    targetEvent.Invoke();
}

void AutoDisableTimer::StartDisableTimer(float seconds) {
    delayTime = seconds;
    StartDisableTimer();
}

void AutoDisableTimer::OnEnable() {
    ResetTimer();
    if (startOnEnable) StartDisableTimer();
}

void AutoDisableTimer::Update() {
    if (_process && HasRunOut(_timer, Time::Delta())) GetNode().Hide();
}

void AutoDestroyTimer::Update() {
    if (HasRunOut(_timer, Time::Delta())) GetNode().Destroy();
}

}  // namespace merinth
