#pragma once

#include "engine/render/listed.h"

namespace merinth {

/// The sun, which shines along its node's +z, or a glow around its node. Only the few nearest glows are drawn.
class Light : public Listed<Light> {
public:
    enum class Kind { Sun, Glow };

    static constexpr float kDaylight = 1.8f;
    static constexpr Color kSunColor = Color::FromRgb(0xffebbe);

    Kind kind = Kind::Sun;
    Color color = kSunColor;
    float intensity = kDaylight;
    /// How far a glow reaches.
    float range = 5;
    /// From 0 to 1: how much a glow wavers, like a flame.
    float flicker = 0;
};

/// The ambient light and the fog of a scene. A scene with neither this nor a sun has plain daylight.
class Atmosphere : public Listed<Atmosphere> {
public:
    static constexpr Color kDayAmbient = Color::FromRgb(0x8492b6);

    /// The live one; one is made when the scene has none.
    static Atmosphere& Current();

    /// The light from the sky; what faces down gets less, and warmer.
    Color ambient = kDayAmbient;
    Color fogColor = Color::FromRgb(0xbfe0e8);
    /// Distances in front of the camera.
    float fogStart = 30;
    float fogEnd = 110;
};

}  // namespace merinth
