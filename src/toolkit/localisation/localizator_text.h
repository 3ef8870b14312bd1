#pragma once

#include "engine/scene/component.h"
#include "toolkit/localisation/text_table.h"

namespace merinth {

class VELMLocalizator;

/// Keeps the label on its node in the current language. The text placed on the label serves as the Russian one.
/// `text="1042"` or `text="phrase"` on a node makes both.
class VELMLocalizatorText : public Component, public LanguageTexts {
public:
    enum class BDType { ID, Key };

    void Initialize();
    void UpdateText();
    void GetActualLanguageText() { UpdateText(); }
    /// Translates only if the label shows another language than the current one.
    void CatchUp();

    /// Without it, the component's own fourteen texts are used.
    bool GetFromBD = true;
    BDType bDType = BDType::ID;
    TextId bdID;
    bool autoUpdateText = true;
    bool UpperText = false;
    std::string addBeforeTranslate;
    std::string addAfterTranslate;
    std::string textForAutoCorrect;
    std::string valueForAutoCorrect;
    /// Without one the label stays as it is.
    Ref<VELMLocalizator> localizator;

    // Declared as fields, so that a copy of a translated label knows its key and what it shows.
    std::string _key;
    Language _lastTranslatedLanguage = Language::Russian;
    bool _initialized = false;

private:
    void OnEnable() override { CatchUp(); }
    bool FindLocalizator();
    std::string BareText() const;
    bool ChangesBareText() const;
};

}  // namespace merinth
