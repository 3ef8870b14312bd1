#pragma once

#include "engine/scene/component.h"

// Small movements of interface elements. They run on real time, so also while the game stands still.
namespace merinth {

/// Each time it is shown, the element grows, slides and (with a CanvasGroup) fades into place.
class EaseIn : public Component {
public:
    float seconds = 0.22f;
    float fromScale = 0.8f;
    Vec2 fromOffset{0};

private:
    void OnEnable() override;
    void OnDisable() override { Show(1); }
    void Update() override;
    void Show(float newProgress);

    float progress = 1;
    Vec2 appliedOffset{0};
};

/// Keeps an element turning, swelling or bobbing.
class IdleMotion : public Component {
public:
    /// Degrees a second.
    float spin = 0;
    /// The share by which it grows and shrinks.
    float pulse = 0;
    Vec2 bob{0};
    float period = 1;

private:
    void Update() override;

    Vec2 appliedOffset{0};
};

}  // namespace merinth
