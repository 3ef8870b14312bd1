#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Image;
class Slider;

/// Highlights a gauge's gain or loss, then lets the fill catch up, in real time. Values run from 0 to 1.
class SliderWithVisualChanges : public Component {
public:
    void ChangeSliderValue(float target);
    void ShowPositiveChange(float current, float target, bool setSlider);
    void ShowNegativeChange(float current, float target, bool setSlider);
    void StopImmediately();

    /// Gauge lengths a second.
    float changeSpeed = 0.5f;
    float delayBeforeProcess = 0.2f;
    Color positiveColor;
    Color negativeColor;
    Ref<Slider> targetSlider;
    Ref<Node> visualChangesObj;
    Ref<Image> backgroundMaskImage;
    Ref<Image> backgroundFilledImage;
    Ref<Image> foregroundMaskImage;
    Ref<Image> foregroundFilledImage;
    Event<> OnCompleteChangeEvent;

private:
    void Update() override;
    void Begin(float current, float target, bool setSlider);

    /// The image whose fill is on its way to the target; empty at rest.
    Ref<Image> movingImage;
    float _targetValue = 0;
    float _delayTimer = 0;
};

}  // namespace merinth
