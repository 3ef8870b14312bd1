#pragma once

#include "engine/scene/content.h"
#include "engine/ui/drawing/raster.h"

// Sprites that are pictures of a model or a template.
namespace merinth {

bool IsModelSprite(const Element& definition);
void CheckModelSprite(const Element& definition);
Raster DrawModelSprite(const Element& definition, PixelSize pixels);

/// The sprite name under which code can show any template, without a <sprite> for it.
inline std::string PictureOfTemplate(const std::string& name) {
    return "@" + name;
}

}  // namespace merinth
