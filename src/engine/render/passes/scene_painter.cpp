/*
 * Draws a view in layers, each relying on the depth and blend state left by the one before.
 * Scenery splits meshes into resting ones, drawn from merged buffers, and loose ones, which are
 * placed in the world again for each view and sent in batches. Solids come first, then water and
 * see-through meshes, then sprites and sketches. Update must run before DrawScene for the scene's
 * changes to show, while DrawMeshes needs only the meshes it is given.
 */
#include "engine/render/passes/scene_painter.h"

#include <GLES3/gl3.h>

namespace merinth {
namespace {

// Checked between whole meshes, so a batch may run over: at 44,000 vertices a mesh of 9,000 is
// still added, making 53,000.
constexpr size_t kBatchVertices = 45'000;

// Colours leave here multiplied by alpha, as the blending expects. The sun's part is kept apart so
// that a shadow can remove 0.9 of it and nothing else. A normal.w of 1 switches all light off and
// shows the plain colour. The step of 0.03 along the normal keeps a surface from shadowing itself.
constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 normal;
out vec4 shaded;
#ifdef SHADOWS
uniform mat4 shadowMatrix;
flat out vec3 sunlit;
out vec3 inShadowMap;
#endif
void main() {
    float haze = Fog(place);
    vec3 fromSun = color.rgb * Sunlight(normal.xyz) * (1.0 - normal.w) * (1.0 - haze) * color.a;
    shaded = vec4(mix(color.rgb * mix(Ambient(place, normal.xyz), vec3(1), normal.w), fogColor, haze), 1) * color.a;
#ifdef SHADOWS
    // Shadows keep a little of the sun, so that the facets in them still differ.
    shaded.rgb += fromSun * 0.1;
    sunlit = fromSun * 0.9;
    inShadowMap = (shadowMatrix * vec4(place + normal.xyz * 0.03, 1)).xyz;
#else
    shaded.rgb += fromSun;
#endif
    gl_Position = viewProjection * vec4(place, 1);
}
)";

// Without SHADOWS this only passes the colour on, which is why the sketch program can share it.
constexpr const char* kLitFragmentShader = R"(
in vec4 shaded;
out vec4 pixel;
#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
flat in vec3 sunlit;
in vec3 inShadowMap;
void main() { pixel = vec4(shaded.rgb + sunlit * texture(shadowMap, inShadowMap), shaded.a); }
#else
void main() { pixel = shaded; }
#endif
)";

constexpr const char* kSketchVertexShader = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out vec4 shaded;
void main() {
    shaded = color;
    gl_Position = viewProjection * vec4(place, 1);
}
)";

// Sets each state anew, because DrawScene ends with depth writes and culling off. glClear obeys
// the depth mask and the scissor test, so this must also run before Clear.
void BeginSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Matches the clockwise corner order that PosedMesh appends.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void BeginBlending() {
    glEnable(GL_BLEND);
    // For colours already multiplied by alpha: half-transparent red, (0.5, 0, 0, 0.5), over white
    // gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(const RenderTarget& target, std::optional<Color> background) {
    target.Bind();
    const Color color = background.value_or(kClear);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // Without a background the old colours stay, and the clear colour set above has no effect.
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void ScenePainter::Update() {
    scenery.Update();
    terrains.Update();
}

void ScenePainter::DrawScene(const RenderTarget& target, std::optional<Color> background, const View& view,
                             const Lighting& lighting, bool hasShadows) {
    BeginSolids();
    if (hasShadows) {
        // UseLit reads the shadow map whenever hasShadows is set, so it has to exist by then.
        if (!shadows) shadows.emplace();
        shadows->Draw(view, lighting.toSun, scenery, terrains);
    }
    // Binds the target, so it follows the shadow drawing, and the passes below land in the target.
    Clear(target, background);
    UseLit(view, lighting, hasShadows);
    scenery.DrawResting(view, false);
    terrains.Draw(view);
    DrawPosed(view, LooseInView(view, true));

    // See-through things blend with what is already there, so the solids must be finished by now.
    BeginBlending();
    waters.Draw(view, lighting, terrains.Revision());
    if (const auto seeThrough = LooseInView(view, false); !seeThrough.empty()) {
        // Set up again, as the water pass in between may leave another program in use.
        UseLit(view, lighting, hasShadows);
        DrawPosed(view, seeThrough);
    }
    // See-through meshes still write depth. Sprites and sketches are tested against it but leave
    // none, and show from both sides.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sprites.Draw(view, scenery.Pictured());
    DrawSketch(view);
}

void ScenePainter::DrawMeshes(const RenderTarget& target, const View& view, const std::vector<PosedMesh>& meshes) {
    std::vector<const PosedMesh*> ordered;
    for (const PosedMesh& mesh : meshes) ordered.push_back(&mesh);
    // Solid meshes go first so that see-through ones blend over them. Within each group the
    // caller's order is kept, with no sorting by distance.
    std::stable_partition(ordered.begin(), ordered.end(), std::mem_fn(&PosedMesh::IsSolid));
    BeginSolids();
    BeginBlending();
    Clear(target, kClear);
    UseLit(view, Lighting::Studio(view), false);
    DrawPosed(view, ordered);
}

void ScenePainter::UseLit(const View& view, const Lighting& lighting, bool hasShadows) {
    // Each variant is compiled once and kept. The lighting text goes in front because the vertex
    // shader calls its functions.
    std::optional<Program>& program = hasShadows ? shadowedProgram : plainProgram;
    if (!program)
        program.emplace(std::string(Lighting::kShader) + kLitVertexShader, kLitFragmentShader,
                        hasShadows ? "#define SHADOWS" : "");
    lighting.Apply(*program, view);
    if (hasShadows) shadows->Apply(*program);
}

void ScenePainter::DrawPosed(const View& view, const std::vector<const PosedMesh*>& meshes) {
    for (auto next = meshes.begin(); next != meshes.end();) {
        // Lets a software rasteriser's threads fill what came before while this one prepares the batch.
        glFlush();
        vertices.clear();
        while (next != meshes.end() && vertices.size() < kBatchVertices) (*next++)->AppendLit(vertices, view.Eye());
        // Each batch replaces the buffer's contents, so it must be drawn before the next is
        // prepared.
        litBuffer.Upload(vertices);
        litBuffer.Draw();
    }
}

// Merged entries are missing here because DrawResting draws them. The pointers lead into the
// scenery's entries, so use them before its next Update.
std::vector<const PosedMesh*> ScenePainter::LooseInView(const View& view, bool solid) const {
    std::vector<const PosedMesh*> meshes;
    for (const auto* piece : scenery.Loose()) {
        const PosedMesh& pose = piece->pose;
        // Fully transparent meshes are dropped, since they would change no colour but still write
        // depth.
        if (pose.IsSolid() == solid && pose.multiply.a > 0 && view.SeesLayer(pose.layer) && view.Sees(piece->bounds))
            meshes.push_back(&pose);
    }
    if (!solid)
        std::ranges::stable_sort(meshes, {}, [&](const PosedMesh* pose) { return -view.DistanceTo(pose->matrix[3]); });
    return meshes;
}

void ScenePainter::DrawSketch(const View& view) {
    // Within one order, what was switched on later lies on top.
    std::vector<std::tuple<Sketched::Order, std::uint64_t, Sketched*>> parts;
    // The number decides between parts of equal order, and sorting the tuples compares them in
    // just that sequence.
    for (Sketched* part : Sketched::AllLive())
        if (view.SeesLayer(part->GetNode().layer)) parts.emplace_back(part->DrawOrder(), part->ListedNumber(), part);
    std::ranges::sort(parts);
    sketch.vertices.clear();
    // Parts add to one shared vertex list, so the sorted order becomes the drawing order within a
    // single draw.
    for (const auto& [order, number, part] : parts) part->Draw(sketch, view);
    if (sketch.vertices.empty()) return;

    if (!sketchProgram) sketchProgram.emplace(kSketchVertexShader, kLitFragmentShader);
    sketchProgram->Use();
    sketchProgram->Set("viewProjection", view.viewProjection);
    sketchBuffer.Upload(sketch.vertices);
    sketchBuffer.Draw();
}

}  // namespace merinth
