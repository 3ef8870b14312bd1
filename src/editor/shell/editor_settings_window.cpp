/*
 * Ties three sliders to the editor camera's speeds. A setter changes the live camera at once, if
 * there is one, and stores the value either way, so a camera that reads its speeds at the start
 * picks it up later. Opening the window loads the sliders from the settings, not from the camera.
 */
#include "editor/shell/camera_editor.h"
#include "editor/shell/level_editor.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/ui/slider.h"

namespace merinth {

/// The editor camera's speeds.
class EditorSettingsWindow : public EditorWindow {
public:
    void SetLookSpeed() {
        // One slider sets both axes, as they share one stored value.
        if (const auto camera = CameraEditor::Instance()) camera->lookSpeedH = camera->lookSpeedV = lookSlider->value;
        Store(*lookSlider, CameraEditor::kLookSpeed);
    }
    void SetDragSpeed() {
        if (const auto camera = CameraEditor::Instance()) camera->dragSpeed = dragSlider->value;
        Store(*dragSlider, CameraEditor::kDragSpeed);
    }
    void SetZoomSpeed() {
        if (const auto camera = CameraEditor::Instance()) camera->zoomSpeed = zoomSlider->value;
        Store(*zoomSlider, CameraEditor::kZoomSpeed);
    }

    void UpdateWindow() {
        Show(*lookSlider, CameraEditor::kLookSpeed.Get());
        Show(*dragSlider, CameraEditor::kDragSpeed.Get());
        Show(*zoomSlider, CameraEditor::kZoomSpeed.Get());
    }

    Ref<Slider> lookSlider, dragSlider, zoomSlider;

private:
    void OnShow() override {
        UpdateWindow();
        Editor().ClearSelector(true);
    }

    /// Quietly, so the label that follows the slider is written here.
    static void Show(Slider& slider, float value) {
        // A stored 80 on a slider that ends at 50 shows as 50, while the setting itself stays 80
        // until a setter stores the slider.
        slider.value = std::clamp(value, slider.minValue, slider.maxValue);
        SetText(slider.GetNode(), "_value", FixedText(slider.value, 1));
    }

    static void Store(const Slider& slider, const StoredSpeed& speed) { Settings::SetFloat(speed.key, slider.value); }
};

COMPONENT(EditorSettingsWindow, EditorWindow) {
    FIELDS(lookSlider, dragSlider, zoomSlider);
    OPERATIONS(SetLookSpeed, SetDragSpeed, SetZoomSpeed, UpdateWindow);
}

}  // namespace merinth
