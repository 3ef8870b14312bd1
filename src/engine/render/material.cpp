/*
 * Reads materials from their definitions and keeps one of each name per world, made when first
 * asked for.
 */
#include "engine/render/material.h"

#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace merinth {
namespace {

struct Materials : System {
    Material plain;
    std::map<std::string, Material> named;
};

Material Read(const Element& definition) {
    definition.AllowOnly({"name", "color", "cover", "unlit", "picture"});
    return {definition.Get("color", kWhite), definition.Get("cover", 0.f), definition.Get("unlit", false),
            definition.Get("picture", Asset<"sprite">())};
}

}  // namespace

// Reads the definition only for the errors this may throw; the result is dropped.
DEFINITION("material", [](const Element& definition) { Read(definition); });

Material& Material::Named(const Asset<"material">& asset) {
    Materials& materials = SystemOf<Materials>();
    if (!asset) return materials.plain;
    if (const auto known = materials.named.find(asset.name); known != materials.named.end()) return known->second;
    // A map never moves its entries, so references handed out earlier stay good as more are added.
    return materials.named.emplace(asset.name, Read(Content::Get("material", asset.name))).first->second;
}

}  // namespace merinth
