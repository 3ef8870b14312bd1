#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace merinth {

/// Gives a shared material one picture in Russian and another in every other language.
class VELMLocalizatorTexture : public Component {
public:
    void SetActualTexture();

    Sprite rusTexture;
    Sprite engTexture;
    Asset<"material"> targetMaterial;
    bool autoUpdateTexture = true;

private:
    void Start() override;
};

}  // namespace merinth
