#pragma once

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"

namespace merinth {

inline constexpr int kTerrainLayer = 3;
/// Placed objects: a click selects them, and the palette's brush looks through them.
inline constexpr int kPickLayer = 7;
/// Zones and inner parts of placed objects, which no ray of the editor meets.
inline constexpr int kUnpickedLayer = 10;
inline constexpr unsigned kNeverHit = 1u << kUnpickedLayer | 1u << 31;

/// The editor's speeds count a pixel, and a notch of the wheel, as a tenth.
inline constexpr float kAxisStep = 0.1f;

inline Vec2 MouseAxes() {
    return Input::MouseDelta() * kAxisStep;
}
inline float WheelAxis() {
    return Input::Wheel() * kAxisStep;
}

/// What the main camera shows under the pointer, on these layers.
std::optional<RayHit> HitUnderPointer(unsigned mask);
/// Nothing for a text that is no finite number.
std::optional<float> TypedNumber(std::string_view text);

/// The registered camera of this kind; the editor's cameras log their own line when there is none.
template <class Camera>
Ref<Camera> InstanceOrError(std::string_view missing) {
    const Ref<Camera> camera = Camera::Singleton::Instance();
    if (!camera) Log::Error("{}", missing);
    return camera;
}

/// A camera speed that is kept in the settings.
struct StoredSpeed {
    float Get() const { return Settings::GetFloat(key, usual); }

    std::string_view key;
    float usual;
};

}  // namespace merinth
