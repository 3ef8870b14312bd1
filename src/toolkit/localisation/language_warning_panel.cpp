#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

/// Says once an installation, in the first flagged language it meets, that the translation is unreviewed.
class VELMLocalizatorLanguageWarningPanel : public Component, public LanguageFlags {
public:
    void ShowPanel();
};

COMPONENT(VELMLocalizatorLanguageWarningPanel, Component) {
    FIELDS(LANGUAGE_NAMES);
    OPERATIONS(ShowPanel);
}

constexpr const char* kWasShown = "velm_language_warning";

void VELMLocalizatorLanguageWarningPanel::ShowPanel() {
    if (Settings::GetInt(kWasShown) != 0 || !IsFlagged(VELMLocalizator::Instance()->currLanguage)) return;
    GetNode().Show();
    Settings::SetInt(kWasShown, 1);
}

}  // namespace merinth
