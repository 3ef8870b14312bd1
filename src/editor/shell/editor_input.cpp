/*
 * Casts a ray from the main camera through the pointer, and turns typed text into a number or an
 * empty result.
 */
#include "editor/shell/editor_input.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"

namespace merinth {

std::optional<RayHit> HitUnderPointer(unsigned mask) {
    const Camera::Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    return Raycast(ray.origin, ray.direction, kLongestRay, mask);
}

std::optional<float> TypedNumber(std::string_view text) {
    const std::optional<float> number = ParseFloat(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace merinth
