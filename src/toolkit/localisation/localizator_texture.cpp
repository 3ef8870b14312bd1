/*
 * Writes the name of the Russian or the English picture into the shared material, at start and
 * again when SetGameLanguage refreshes active components.
 */
#include "toolkit/localisation/localizator_texture.h"

#include "engine/render/material.h"
#include "engine/scene/declare.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(VELMLocalizatorTexture, Component) {
    FIELDS(rusTexture, engTexture, targetMaterial, autoUpdateTexture);
    OPERATIONS(SetActualTexture);
}

void VELMLocalizatorTexture::SetActualTexture() {
    Material::Named(targetMaterial).picture = RussianOrEnglish(rusTexture.name, engTexture.name);
}

void VELMLocalizatorTexture::Start() {
    // The flag governs the start only; a language change calls SetActualTexture regardless.
    if (autoUpdateTexture) SetActualTexture();
}

}  // namespace merinth
