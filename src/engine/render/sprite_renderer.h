#pragma once

#include "engine/render/listed.h"
#include "engine/scene/text_form.h"

namespace merinth {

/// An unlit picture in the world, centred on its node and read from its -z. For plain shapes see GroundMarker.
class SpriteRenderer : public Listed<SpriteRenderer> {
public:
    Asset<"sprite"> sprite;
    Color color;
    Vec2 size{1, 1};
    bool facesCamera = false;
};

}  // namespace merinth
