/*
 * Turns drags into a colour and keeps the handles in step with it. A drag changes `hsv` first and
 * derives `color` from it; LateUpdate goes the other way when `color` was written from outside.
 */
#include "engine/ui/color_picker.h"

#include "engine/scene/declare.h"
#include "engine/ui/rect_transform.h"

namespace merinth {
namespace {

Color FromHsv(Vec3 hsv, float alpha) {
    const Vec3 hue = glm::clamp(glm::abs(glm::fract(hsv.x + Vec3(3, 2, 1) / 3.f) * 6.f - 3.f) - 1.f, 0.f, 1.f);
    const Vec3 rgb = glm::mix(Vec3(1), hue, hsv.y) * hsv.z;
    return {rgb.r, rgb.g, rgb.b, alpha};
}

// Green leads with a spread of 1, giving 2 sixths, a hue of 1/3. A negative result wraps round
// through fract.
Vec3 ToHsv(Color color, float hueOfGrey) {
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    const float spread = most - least;
    if (spread == 0) return {hueOfGrey, 0, most};
    const float sixths = most == color.r   ? (color.g - color.b) / spread
                         : most == color.g ? (color.b - color.r) / spread + 2
                                           : (color.r - color.g) / spread + 4;
    return {glm::fract(sixths / 6), Ratio(spread, most), most};
}

}  // namespace

COMPONENT(ColorPicker, Control) {
    FIELDS(color, square, squareHandle, hueBar, hueHandle, onValueChanged);
    OPERATIONS(SetColor);
}

void ColorPicker::SetColor(Color newColor) {
    if (std::exchange(color, newColor) != newColor) onValueChanged.Invoke(newColor);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
    // Goes by where the press began, so a drag keeps to its bar or square after leaving it.
    if (ScreenRect(*hueBar).Contains(event.pressPosition))
        hsv.x = ScreenToFraction(*hueBar, event.position).y;
    else
        hsv = {hsv.x, ScreenToFraction(square->GetNode(), event.position)};
    SetColor(FromHsv(hsv, color.a));
}

void ColorPicker::LateUpdate() {
    // Read back only on a mismatch, since a grey or black made by dragging would lose its hue or
    // saturation.
    if (color != FromHsv(hsv, color.a)) hsv = ToHsv(color, hsv.x);
    square->color = FromHsv({hsv.x, 1, 1}, 1);
    AnchorAt(*squareHandle, {hsv.y, hsv.z});
    AnchorAt(*hueHandle, {0.5f, hsv.x});
}

}  // namespace merinth
