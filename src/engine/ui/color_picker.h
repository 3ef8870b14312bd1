#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace merinth {

/// Picks a colour by hue, saturation and value. Writing `color` changes it quietly.
class ColorPicker : public Control {
public:
    Color color = kWhite;
    /// Saturation runs across it and value up; it is tinted with the hue.
    Ref<Image> square;
    Ref<Node> squareHandle;
    /// Hue runs up it.
    Ref<Node> hueBar;
    Ref<Node> hueHandle;
    Event<Color> onValueChanged;

    /// Raises the event when the colour changes.
    void SetColor(Color newColor);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(const PointerEvent&) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void LateUpdate() override;

    /// Kept beside `color`, since a grey has no hue to read back.
    Vec3 hsv{0, 0, 1};
};

}  // namespace merinth
