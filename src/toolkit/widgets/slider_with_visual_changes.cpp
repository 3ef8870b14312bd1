/*
 * Animates a gauge's change with two layers of images over the slider. A Show method lays out the
 * background and picks the image that will move, Begin resets the rest, and Update waits, moves
 * the fill and finishes. The slider itself takes the target at once when asked to.
 */
#include "toolkit/widgets/slider_with_visual_changes.h"

#include "engine/scene/declare.h"
#include "engine/ui/slider.h"

namespace merinth {

COMPONENT(SliderWithVisualChanges, Component) {
    FIELDS(changeSpeed, delayBeforeProcess, positiveColor, negativeColor, targetSlider, visualChangesObj,
           backgroundMaskImage, backgroundFilledImage, foregroundMaskImage, foregroundFilledImage,
           OnCompleteChangeEvent);
    OPERATIONS(ChangeSliderValue, StopImmediately);
}

namespace {

constexpr int kFromLeft = 0;
constexpr int kFromRight = 1;

void Fill(Image& image, int origin, float amount) {
    image.fillOrigin = origin;
    image.fillAmount = amount;
}

}  // namespace

void SliderWithVisualChanges::ChangeSliderValue(float target) {
    // The slider may already hold the target of a change still being shown, so a new one starts
    // from there, not from the visible fill. An equal target does nothing and fires no event.
    const float current = targetSlider->value;
    if (target > current) ShowPositiveChange(current, target, true);
    if (target < current) ShowNegativeChange(current, target, true);
}

void SliderWithVisualChanges::ShowPositiveChange(float current, float target, bool setSlider) {
    // From 0.3 to 0.7 the fills cover 0 to 0.7 and 0.3 to 1. They overlap on the gain, over which
    // the foreground then grows.
    Fill(*backgroundMaskImage, kFromLeft, target);
    Fill(*backgroundFilledImage, kFromRight, 1 - current);
    backgroundFilledImage->color = positiveColor;
    movingImage = foregroundFilledImage;
    Begin(current, target, setSlider);
}

void SliderWithVisualChanges::ShowNegativeChange(float current, float target, bool setSlider) {
    // From 0.7 to 0.3 the fills cover 0.3 to 1 and 0 to 0.7. The overlap is the loss, and it
    // shrinks as the background fill falls to 0.3.
    Fill(*backgroundMaskImage, kFromRight, 1 - target);
    Fill(*backgroundFilledImage, kFromLeft, current);
    backgroundFilledImage->color = negativeColor;
    movingImage = backgroundFilledImage;
    Begin(current, target, setSlider);
}

void SliderWithVisualChanges::StopImmediately() {
    visualChangesObj->Hide();
    movingImage = {};
}

void SliderWithVisualChanges::Update() {
    if (!movingImage) return;
    if (_delayTimer < delayBeforeProcess) {
        _delayTimer += Time::UnscaledDelta();
    } else if (float& fill = movingImage->fillAmount; fill != _targetValue) {
        fill = MoveTowards(fill, _targetValue, changeSpeed * Time::UnscaledDelta());
    } else {
        // Stopping comes before the event, so a handler can begin another change without having it
        // cancelled here.
        StopImmediately();
        OnCompleteChangeEvent.Invoke();
    }
}

void SliderWithVisualChanges::Begin(float current, float target, bool setSlider) {
    Fill(*foregroundMaskImage, kFromRight, 1);
    Fill(*foregroundFilledImage, kFromLeft, std::min(current, target));
    _targetValue = target;
    _delayTimer = 0;
    visualChangesObj->Show();
    if (setSlider) targetSlider->SetValue(target);
}

}  // namespace merinth
