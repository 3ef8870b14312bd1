#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace merinth {

struct RunningRoutine;

/// A coroutine that a component runs (Component::Run). It may co_await Wait, WaitReal, NextFrame or another Routine.
/// Take arguments by value: the caller's are gone after the first wait. For the same reason, never make one from a
/// lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        void await_resume() noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A wait always lasts at least until the next frame.
struct [[nodiscard]] Waiting {
    float seconds;
    bool isScaled;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Waiting Wait(float seconds) {
    return {seconds, true};
}
inline Waiting Wait(Seconds time) {
    return Wait(time.count());
}
/// Unscaled time: it passes while the game is paused.
inline Waiting WaitReal(float seconds) {
    return {seconds, false};
}
inline Waiting WaitReal(Seconds time) {
    return WaitReal(time.count());
}
inline Waiting NextFrame() {
    return WaitReal(0.f);
}

/// True while its routine runs.
class RoutineHandle {
public:
    explicit operator bool() const;

private:
    friend class Component;
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace merinth
