#pragma once

#include "engine/scene/content.h"
#include "engine/ui/drawing/bitmap.h"

// Sprites that are pictures of a model or a template.
namespace merinth {

bool IsModelSprite(const Element& definition);
void CheckModelSprite(const Element& definition);
Bitmap DrawModelSprite(const Element& definition, PixelSize pixels);

}  // namespace merinth
