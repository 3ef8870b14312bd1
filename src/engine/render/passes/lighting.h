#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/light.h"
#include "engine/render/view.h"

namespace merinth {

/// The light that falls on one picture.
struct Lighting {
    /// Shader text that declares the uniforms below, `Ambient`, `Sunlight` and `Fog`. All of it runs per vertex.
    static const char* const kShader;

    static Lighting OfScene(const View& view);
    /// From over the viewer's left shoulder, without fog.
    static Lighting Studio(const View& view);

    void Apply(const Program& program, const View& view) const;
    bool HasSun() const { return sun != Vec3(0); }

    Vec3 toSun;
    Vec3 sun = Light::kSunColor.Rgb() * Light::kDaylight;
    Vec3 ambient = Atmosphere::kDayAmbient.Rgb();
    Vec3 fogColor{0};
    /// Where the fog begins, and how much thicker it gets with each unit.
    Vec2 fog{0};
    /// Two for each glow: its place and range, then its colour.
    std::vector<Vec4> glows;
};

}  // namespace merinth
