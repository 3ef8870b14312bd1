/*
 * Gives renderers their flash, and gathers the renderers below a node to change, list or measure
 * them. The setters reach all of them, while the list and the bounds go through CollectShown.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/declare.h"

namespace merinth {
namespace {

// Checks only the children for being active, never the node it is given, so the top node may be
// switched off.
void CollectShown(const Node& node, std::vector<const MeshRenderer*>& found) {
    for (const auto& component : node.Components())
        if (const auto* renderer = dynamic_cast<MeshRenderer*>(component.get()); renderer && renderer->IsEnabled())
            found.push_back(renderer);
    for (const auto& child : node.ChildNodes())
        if (child->IsActive() && !child->IsDestroyed()) CollectShown(*child, found);
}

}  // namespace

COMPONENT(MeshRenderer, Component) {
    FIELDS(mesh, material, tint, castsShadow);
}

void MeshRenderer::Flash(Color color, float seconds) {
    flashColor = color;
    flashSeconds = seconds;
    // Unscaled time lets the flash fade even while game time is slowed.
    flashEnd = Time::UnscaledNow() + seconds;
}

Color MeshRenderer::CurrentFlash() const {
    const float left = static_cast<float>(flashEnd - Time::UnscaledNow());
    // Fades in a straight line: with 0.09 of 0.18 seconds left, half of the flash's own alpha
    // remains.
    return left > 0 ? flashColor.WithAlpha(flashColor.a * Clamp01(Ratio(left, flashSeconds))) : kClear;
}

void SetMaterial(const Node& model, const Asset<"material">& material) {
    for (const auto& renderer : model.GetAllInChildren<MeshRenderer>()) renderer->material = material;
}

void Flash(const Node& model, Color color, float seconds) {
    for (const auto& renderer : model.GetAllInChildren<MeshRenderer>()) renderer->Flash(color, seconds);
}

std::vector<const MeshRenderer*> ShownRenderers(const Node& model) {
    std::vector<const MeshRenderer*> found;
    CollectShown(model, found);
    return found;
}

Bounds BoundsOf(const Node& model) {
    Bounds bounds;
    for (const MeshRenderer* renderer : ShownRenderers(model))
        bounds.Add(renderer->mesh->GetBounds().Transformed(renderer->GetNode().WorldMatrix()));
    return bounds;
}

}  // namespace merinth
