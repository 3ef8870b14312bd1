#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shared.h"

namespace merinth {

/// Shows a mesh at its node. One that stays as it is for a while is merged into the scenery by itself.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    /// Covers it with the colour, which then fades away.
    void Flash(Color color, float seconds);
    /// The colour of the flash; its alpha tells how much of it is left.
    Color CurrentFlash() const;

    Shared<Mesh> mesh;
    Asset<"material"> material;
    /// Multiplies the colours of this one alone. An alpha below 1 makes it see-through.
    Color tint;
    bool castsShadow = true;

private:
    friend class Scenery;

    Color flashColor = kClear;
    double flashEnd = 0;
    float flashSeconds = 1;
    /// Where the scenery keeps its notes on this one.
    size_t scenerySlot = 0;
};

// These act on every MeshRenderer on and below a node, active or not.
void SetMaterial(const Node& model, const Asset<"material">& material);
void Flash(const Node& model, Color color = kWhite, float seconds = 0.18f);

/// The box around the meshes on and below a node, in the world, leaving out branches that are switched off.
Bounds BoundsOf(const Node& model);
/// The renderers that BoundsOf counts. The node itself may be inactive, or a template.
std::vector<const MeshRenderer*> ShownRenderers(const Node& model);

}  // namespace merinth
