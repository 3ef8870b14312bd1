#pragma once

#include "engine/render/effects/sketch.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/passes/sprite_pass.h"
#include "engine/render/passes/water_pass.h"

namespace merinth {

/// Draws the 3D picture of one view. Shaders are compiled when they are first needed.
class ScenePainter {
public:
    /// Catches up with the scene; once a drawn frame.
    void Update();
    /// Clears the target's depth, and its colours too if a background is given.
    void DrawScene(const RenderTarget& target, std::optional<Color> background, const View& view,
                   const Lighting& lighting, bool hasShadows);
    /// These meshes alone, on a clear background.
    void DrawMeshes(const RenderTarget& target, const View& view, const std::vector<PosedMesh>& meshes);

private:
    void UseLit(const View& view, const Lighting& lighting, bool hasShadows);
    void DrawPosed(const View& view, const std::vector<const PosedMesh*>& meshes);
    std::vector<const PosedMesh*> LooseInView(const View& view, bool solid) const;
    void DrawSketch(const View& view);

    Scenery scenery;
    TerrainPass terrains;
    WaterPass waters;
    SpritePass sprites;
    std::optional<ShadowMap> shadows;
    std::optional<Program> plainProgram, shadowedProgram, sketchProgram;
    std::vector<LitVertex> vertices;
    LitBuffer litBuffer;
    Sketch sketch;
    VertexBuffer sketchBuffer{VertexBuffer::Attribute::Float3, VertexBuffer::Attribute::Bytes};
};

}  // namespace merinth
