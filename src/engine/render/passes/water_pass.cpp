/*
 * Covers each live water with a grid of triangles that store the depth to the ground, and lets the
 * vertex shader move them with time. Draw discards sheets whose water or terrain has changed,
 * builds the lacking ones, and draws their patches in view. The grid is uploaded once per sheet,
 * because only uniforms change between frames.
 */
#include "engine/render/passes/water_pass.h"

#include "engine/core/random.h"
#include "engine/render/ground/terrain.h"

namespace merinth {
namespace {

constexpr float kCell = 0.7f;
// Beyond 160 * 0.7 = 112 units the cells grow instead of their number.
constexpr int kMostCells = 160;
constexpr int kPatchCells = 10;
constexpr float kOpenDepth = 2;
constexpr float kHighestWave = 0.1f;
/// The waves repeat after this long, which keeps their clock precise.
constexpr double kWavePeriod = 200 * kPi;

// `viewProjection`, `fogColor`, Ambient, Sunlight and Fog are not declared here; Draw puts
// Lighting::kShader in front. The colour leaves premultiplied by the water's alpha.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 placeAndDepth;
layout(location = 1) in float facet;
uniform vec4 shallow, deep, foam;
uniform float time, waves;
out vec4 color;
out float shore;
flat out vec3 foamColor;
void main() {
    vec3 place = placeAndDepth.xyz;
    float depth = placeAndDepth.w;
    float swell = sin(time * 1.3 + place.x * 1.1 + place.z * 0.6) + sin(time * 0.9 - place.x * 0.5 + place.z * 1.4);
    place.y += swell * 0.018 * waves;
    shore = depth + swell * 0.03 * waves;

    float glint = sin(time * waves * 1.2 + facet * 6.283);
    vec3 light = Ambient(place, vec3(0, 1, 0)) + Sunlight(vec3(0, 1, 0));
    vec4 water = mix(shallow, deep, smoothstep(0.1, 1.2, depth));
    water.rgb += glint * 0.016 + swell * 0.012 + smoothstep(0.96, 1.0, glint * sin(facet * 91.0)) * 0.09;
    color = vec4(mix(water.rgb * light, fogColor, Fog(place)), 1) * water.a;
    foamColor = mix(foam.rgb * light, fogColor, Fog(place));
    gl_Position = viewProjection * vec4(place, 1);
}
)";

constexpr const char* kFragmentShader = R"(
in vec4 color;
in float shore;
flat in vec3 foamColor;
out vec4 pixel;
void main() {
    float edge = clamp((0.15 - shore) * 30.0, 0.0, 0.9);
    float ripple = clamp(1.0 - abs(shore - 0.3) * 28.0, 0.0, 0.4);
    pixel = mix(color, vec4(foamColor, 1), edge + ripple);
}
)";

struct WaterVertex {
    Vec4 placeAndDepth;
    /// From 0 to 1, and the same at a triangle's three corners.
    float facet;
};

/// The corners of the sheet's cells, row by row.
std::vector<Vec4> Sound(Vec3 center, Vec2 size, glm::ivec2 cells) {
    Rng dice;
    std::vector<Vec4> corners;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            // Zero on the rim, where the remainder is 0 at both ends, so that the random shift
            // leaves the outline straight.
            const Vec2 isInner(x % cells.x != 0, y % cells.y != 0);
            const Vec2 at = ((Vec2(x, y) + dice.InsideCircle() * isInner * 0.3f) / Vec2(cells) - 0.5f) * size;
            const Vec3 place = center + Vec3(at.x, 0, at.y);
            // Without terrain the depth comes out as `kOpenDepth`. Ground above the water gives a
            // negative depth.
            corners.emplace_back(place, place.y - Terrain::GroundAt(place).value_or(place.y - kOpenDepth));
        }
    }
    return corners;
}

}  // namespace

WaterPass::Sheet::Sheet(Water& water, int terrainRevision)
    : water(water), center(water.Position()), size(water.Extent()), terrainRevision(terrainRevision) {
    // A length of 10 gives ceil(14.3) = 15 cells, and a length of 0 still gives one, which keeps
    // the division by `cells` valid.
    const auto along = [](float length) { return std::clamp(CeilToInt(length / kCell), 1, kMostCells); };
    const glm::ivec2 cells{along(size.x), along(size.y)};
    const std::vector<Vec4> corners = Sound(center, size, cells);
    Rng dice;
    std::vector<WaterVertex> vertices;
    Bounds bounds;
    const auto add = [&](const std::array<Vec4, 3>& triangle) {
        // Dropped only if the ground at all three corners is higher than a wave can reach; one
        // wetter corner keeps the triangle for the shoreline.
        if (std::ranges::all_of(triangle, [](Vec4 corner) { return corner.w < -kHighestWave; })) return;
        const float facet = dice.Value();
        for (const Vec4& corner : triangle) {
            vertices.push_back({corner, facet});
            bounds.Add(Bounds::Around(corner, kHighestWave));
        }
    };
    // Going by strips of ten columns keeps the vertices of a patch together in the buffer, so that
    // one range can draw it.
    for (int firstColumn = 0; firstColumn < cells.x; firstColumn += kPatchCells) {
        for (int y = 0; y < cells.y; ++y) {
            for (int x = firstColumn; x < std::min(firstColumn + kPatchCells, cells.x); ++x) {
                const Vec4 *near = &corners[y * (cells.x + 1) + x], *far = near + cells.x + 1;
                // The diagonal alternates like a chessboard, which avoids a visible grain in one
                // direction.
                const int flip = (x + y) % 2;
                add({near[0], far[0], flip ? near[1] : far[1]});
                add({flip ? far[0] : near[0], far[1], near[1]});
            }
            // Closes a patch after ten rows or at the last one, and starts the next with empty
            // bounds. A patch with no triangles gets the same end as the one before it, a range of
            // length 0.
            if ((y + 1) % kPatchCells == 0 || y + 1 == cells.y)
                patchEnds.emplace_back(std::exchange(bounds, {}), vertices.size());
        }
    }
    buffer.Upload(vertices);
}

void WaterPass::Draw(const View& view, const Lighting& lighting, int terrainRevision) {
    sheets.remove_if([&](const Sheet& sheet) {
        // The order matters: the reference is tested before anything is read through it.
        return !sheet.water || !sheet.water->IsLive() || sheet.center != sheet.water->Position() ||
               sheet.size != sheet.water->Extent() || sheet.terrainRevision != terrainRevision;
    });
    for (Water* water : Water::AllLive())
        if (!std::ranges::count(sheets, Ref(water), &Sheet::water)) sheets.emplace_back(*water, terrainRevision);
    if (sheets.empty()) return;

    if (!program) program.emplace(std::string(Lighting::kShader) + kVertexShader, kFragmentShader);
    lighting.Apply(*program, view);
    // Over the period, 1.3 and 0.9 make 130 and 90 whole turns, so the swell does not jump when
    // the clock wraps. The remainder is taken as a double, before the cast loses digits.
    program->Set("time", static_cast<float>(std::fmod(Time::Now(), kWavePeriod)));
    for (const Sheet& sheet : sheets) {
        const Water& water = *sheet.water;
        if (!view.SeesLayer(water.GetNode().layer)) continue;
        program->Set("shallow", water.shallow.Rgba());
        program->Set("deep", water.deep.Rgba());
        program->Set("foam", water.foam.Rgba());
        program->Set("waves", water.waves);
        size_t first = 0;
        for (const auto& [bounds, end] : sheet.patchEnds) {
            if (view.Sees(bounds)) sheet.buffer.Draw(first, end - first);
            // Advances past skipped patches too, since a patch begins where the one before it
            // ends.
            first = end;
        }
    }
}

}  // namespace merinth
