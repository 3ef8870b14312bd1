/*
 * Gathers the sun, ambient light, fog and strongest-placed glows for one view and hands them to a
 * shader as uniforms. OfScene reads the live lights and atmosphere, while Studio makes a fixed set
 * that turns with the viewer. Apply must match the declarations in kShader, which is put in front
 * of the shaders that use it.
 */
#include "engine/render/passes/lighting.h"

namespace merinth {
namespace {

// The shader's glows array holds two entries for each of these, 12 in all, so the two numbers must
// change together.
constexpr size_t kMostGlows = 6;
constexpr float kBrightnessPerIntensity = 0.35f;
constexpr float kGlowByDay = 0.35f;

// The bracket stays between 0 and 1, so a flicker of 0.4 gives 0.6 to 1. The place shifts the
// phase, so that lights apart from each other do not waver in step.
float Waver(const Light& light) {
    const Vec3 place = light.Position();
    const double phase = Time::Now() * 9 + place.x * 3.1 + place.z * 1.7;
    return 1 - light.flicker * static_cast<float>(0.5 + 0.3 * std::sin(phase) + 0.2 * std::sin(phase * 2.3));
}

std::vector<Vec4> NearestGlows(const View& view) {
    std::vector<const Light*> lights;
    // A range of zero must stay out, because the shader divides by it.
    for (const Light* light : Light::AllLive())
        if (light->kind == Light::Kind::Glow && light->range > 0 &&
            view.Sees(Bounds::Around(light->Position(), light->range / 2)))
            lights.push_back(light);
    std::ranges::sort(lights, {}, [&](const Light* light) {
        // The distance from the line of sight, not from the viewer. A glow 3 to the side and 10
        // ahead counts as 3, so those near the middle of the picture win.
        return Length(glm::cross(light->Position() - view.position, view.forward));
    });
    lights.resize(std::min(lights.size(), kMostGlows));

    std::vector<Vec4> glows;
    for (const Light* light : lights) {
        glows.emplace_back(light->Position(), light->range);
        glows.push_back(light->color.Rgba() * (light->intensity * kBrightnessPerIntensity * Waver(*light)));
    }
    return glows;
}

}  // namespace

// A glow fades with the square of nearness, to nothing at its range. The added 1.2 lets it reach
// surfaces that face away, at 0.2 against 2.2 for those that face it. Fog is measured along the
// view direction, not as distance from the eye.
const char* const Lighting::kShader = R"(
uniform mat4 viewProjection;
uniform vec4 viewPlane;
uniform vec3 toSun, sun, ambient, fogColor;
uniform vec2 fog;
uniform int glowCount;
uniform vec4 glows[12];

vec3 Ambient(vec3 place, vec3 normal) {
    const vec3 kBounce = vec3(0.95, 0.8, 0.6);
    vec3 light = ambient * mix(kBounce, vec3(1), normal.y * 0.5 + 0.5);
    // A little light from the viewer keeps faces and the shaded sides of things readable.
    light += ambient * 0.45 * max(-dot(normal, viewPlane.xyz), 0.0) * (1.0 - normal.y * normal.y);
    for (int i = 0; i < glowCount; ++i) {
        vec3 toGlow = glows[i * 2].xyz - place;
        float away = length(toGlow) + 0.001, near = max(1.0 - away / glows[i * 2].w, 0.0);
        light += glows[i * 2 + 1].rgb * near * near * max(dot(normal, toGlow) / away + 1.2, 0.0);
    }
    return light;
}

vec3 Sunlight(vec3 normal) {
    return sun * max(dot(normal, toSun), 0.0);
}

float Fog(vec3 place) {
    return clamp((dot(viewPlane, vec4(place, 1)) - fog.x) * fog.y, 0.0, 1.0);
}
)";

Lighting Lighting::OfScene(const View& view) {
    Lighting lighting{.toSun = Euler(52, 72, 0) * -kForward, .glows = NearestGlows(view)};
    if (!Atmosphere::AllLive().empty()) {
        const Atmosphere& air = Atmosphere::Current();
        // With an atmosphere, sunlight comes only from a Sun light, so this must precede the loop
        // below. Without one, the default daylight stays until a Sun light replaces it.
        lighting.sun = Vec3(0);
        lighting.ambient = air.ambient.Rgb();
        lighting.fogColor = air.fogColor.Rgb();
        // A start of 20 and an end of 60 give 0.025 for each unit, so fog is half thick at 40.
        lighting.fog = {air.fogStart, Ratio(1, air.fogEnd - air.fogStart)};
    }
    // If several suns are live, the last one listed wins.
    for (const Light* light : Light::AllLive()) {
        if (light->kind != Light::Kind::Sun) continue;
        lighting.toSun = -light->GetNode().Forward();
        lighting.sun = light->color.Rgb() * light->intensity;
    }
    // Glows show less the brighter the day is, or they would burn the ground white.
    const float daylight = (lighting.ambient + lighting.sun * kBrightnessPerIntensity).g;
    // Starts at 1 and steps by 2 to scale the colours and leave places and ranges alone. The
    // factor is 1.5 at daylight 0 and 0.925 at 0.5.
    for (size_t i = 1; i < lighting.glows.size(); i += 2) lighting.glows[i] *= Lerp(1.5f, kGlowByDay, daylight);
    return lighting;
}

// The fog stays at zero, and its zero slope makes Fog return 0 at any distance.
Lighting Lighting::Studio(const View& view) {
    return {.toSun = Normalized(view.up * 0.7f - view.right * 0.55f - view.forward * 0.6f),
            .sun = Vec3(1, 0.95f, 0.82f) * Light::kDaylight,
            .ambient = Vec3(0.6f, 0.62f, 0.7f)};
}

void Lighting::Apply(const Program& program, const View& view) const {
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    // The dot product of this plane with a place, taken with w 1, is how far the place lies in
    // front of the viewer.
    program.Set("viewPlane", Vec4(view.forward, -glm::dot(view.forward, view.position)));
    program.Set("toSun", toSun);
    // The field holds the sun before this scaling. OfScene applies the same factor when it works
    // out daylight, so it must not be stored scaled.
    program.Set("sun", sun * kBrightnessPerIntensity);
    program.Set("ambient", ambient);
    program.Set("fogColor", fogColor);
    program.Set("fog", fog);
    program.Set("glowCount", static_cast<int>(glows.size() / 2));
    program.Set("glows", glows);
}

}  // namespace merinth
