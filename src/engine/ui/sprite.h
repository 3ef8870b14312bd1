#pragma once

#include "engine/scene/text_form.h"

namespace merinth {

/// Names a <sprite>: inline SVG, or a picture of a model (docs/interface.md).
using Sprite = Asset<"sprite">;

}  // namespace merinth
