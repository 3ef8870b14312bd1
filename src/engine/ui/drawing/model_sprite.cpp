/*
 * Turns a sprite definition into a portrait of a model. One helper reads the view from the
 * attributes, another finds or builds the template to show, and the renderer draws the two
 * together. The check runs both helpers without drawing, so that what they throw comes up there.
 */
#include "engine/ui/drawing/model_sprite.h"

#include "engine/render/renderer.h"

namespace merinth {
namespace {

// Leaves room for the outline.
constexpr float kFit = 0.9f;

Portrait PortraitOf(const Element& definition) {
    Portrait portrait;
    const Vec3 view = definition.Get("view", Vec3(portrait.yaw, portrait.pitch, portrait.roll));
    portrait.yaw = view.x;
    portrait.pitch = view.y;
    portrait.roll = view.z;
    // The fit applies to a written zoom as well: 2 becomes 1.8.
    portrait.zoom = definition.Get("zoom", portrait.zoom) * kFit;
    portrait.focus = definition.Get("focus", portrait.focus);
    return portrait;
}

/// A model is shown through a template of its own, which the sprite's other children describe.
Node& SubjectOf(const Element& definition) {
    if (definition.Has("template")) return Template(definition["template"]);
    // Named after the sprite, so sprites of different names ask for templates of different names.
    Element description = definition.Make("template", {{"name", "sprite " + definition.Name()}});
    if (definition.Has("model")) description.Set("model", definition["model"]);
    description.children = definition.children;
    return World::Current().Template(description);
}

}  // namespace

bool IsModelSprite(const Element& definition) {
    // Of the children only the first one counts.
    return definition.Has("model") || definition.Has("template") ||
           (!definition.children.empty() && definition.children.front().kind == "node");
}

void CheckModelSprite(const Element& definition) {
    PortraitOf(definition);
    SubjectOf(definition);
}

Raster DrawModelSprite(const Element& definition, PixelSize pixels) {
    Portrait portrait = PortraitOf(definition);
    portrait.size = pixels;
    return Raster(SystemOf<Renderer>().DrawPortrait(SubjectOf(definition), portrait));
}

}  // namespace merinth
