#pragma once

#include "engine/scene/content.h"
#include "engine/ui/drawing/raster.h"

// Sprites that are pictures of a model or a template.
namespace merinth {

bool IsModelSprite(const Element& definition);
void CheckModelSprite(const Element& definition);
Raster DrawModelSprite(const Element& definition, PixelSize pixels);

}  // namespace merinth
