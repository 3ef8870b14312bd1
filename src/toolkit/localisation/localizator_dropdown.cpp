#include "engine/scene/declare.h"
#include "engine/ui/dropdown.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

/// Translates the options of the dropdown on its node, one id for each, whenever it is shown in a new language.
class VELMLocalizatorDropdown : public Component {
public:
    void UpdateText();
    void GetActualLanguageText();

    std::vector<TextId> bdIDs;
    bool useDelayForTranslate = false;
    bool UpperText = false;
    /// Without one the options stay as they are.
    Ref<VELMLocalizator> localizator;

private:
    void OnEnable() override;

    Language _lastTranslatedLanguage = Language::Russian;
};

COMPONENT(VELMLocalizatorDropdown, Component) {
    FIELDS(bdIDs, useDelayForTranslate, UpperText, localizator);
    OPERATIONS(UpdateText, GetActualLanguageText);
}

constexpr float kTranslateDelay = 0.001f;

// The dropdown's caption follows its options by itself.
void VELMLocalizatorDropdown::UpdateText() {
    if (!localizator) localizator = VELMLocalizator::Find();
    if (!localizator) return;
    std::vector<std::string>& options = Require<Dropdown>().options;
    options.resize(std::max(options.size(), bdIDs.size()));
    for (size_t i = 0; i < bdIDs.size(); ++i) {
        const std::string text = localizator->GetLocalizationText(bdIDs[i]);
        options[i] = UpperText ? localizator->Upper(text) : text;
    }
    _lastTranslatedLanguage = localizator->currLanguage;
}

void VELMLocalizatorDropdown::GetActualLanguageText() {
    if (useDelayForTranslate)
        After(kTranslateDelay, [this] { UpdateText(); });
    else
        UpdateText();
}

void VELMLocalizatorDropdown::OnEnable() {
    After(kTranslateDelay, [this] {
        localizator = VELMLocalizator::Find();
        if (!localizator) return;
        const bool hasPlacedOptions = !Require<Dropdown>().options.empty();
        if (!hasPlacedOptions || _lastTranslatedLanguage != localizator->currLanguage) GetActualLanguageText();
    });
}

}  // namespace merinth
