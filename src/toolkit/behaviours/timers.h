#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Fires its event once after a delay of real time.
class Timer : public Component {
public:
    enum class ActivationType { WhenEnabled, NeedActivation };

    void StartTimer() { StartTimer(delayTime); }
    void StartTimer(float seconds);
    void StopTimer() { _work = false; }

    ActivationType activationType = ActivationType::WhenEnabled;
    float delayTime = 1;
    Event<> targetEvent;

private:
    void OnEnable() override;
    void Update() override;

    float _time = 1;
    bool _work = false;
};

/// Hides its node a while after it was shown.
class AutoDisableTimer : public Component {
public:
    void ResetTimer() { _timer = delayTime; }
    void StartDisableTimer() { _process = true; }
    /// A running countdown keeps its value until the next enable or reset.
    void StartDisableTimer(float seconds);

    bool startOnEnable = true;
    float delayTime = 1;

private:
    void OnEnable() override;
    void Update() override;

    bool _process = false;
    float _timer = 1;
};

/// Destroys its node a while after it was created.
class AutoDestroyTimer : public Component {
public:
    float delayTime = 1;

private:
    void OnCreate() override { _timer = delayTime; }
    void Update() override;

    float _timer = 1;
};

/// Lowers a countdown that is still above zero; true once it no longer is.
bool HasRunOut(float& countdown, float elapsed);

}  // namespace merinth
