/*
 * Lets the player change the language, picture and sound, and opens the community pages. The
 * numeric settings go through Change, which stores a value and applies it, while UpdateWindow
 * reads the stored values back into the controls. The language goes through the localizer instead,
 * and redraws this window and the home screen. For frame rate and resolution the stored value is
 * not the option's position, so a change to the options must be made in both directions.
 */
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/shell/hub_ui.h"
#include "state/common.h"
#include "toolkit/behaviours/open_url.h"
#include "toolkit/localisation/localizator.h"
#include "toolkit/widgets/content_selector.h"

namespace merinth {

/// Language, picture and sound. Each control stores its setting and puts it into effect at once.
class SettingsPanel : public Widget {
public:
    void Show();
    void Hide() { GetNode().Hide(); }
    void UpdateWindow();

    void ShowLanguageWindow() { selectLanguageWindow->Show(); }
    void SelectLanguage(std::string_view languageName);
    // Any index other than 0 is stored as 1.
    void SetGraphicLevel(int index) { Change("GRAPHIC_LEVEL", index != 0); }
    void SetFPS(int option);
    /// In tenths.
    void SetResolution(int value) { Change("MobileResolution", value); }
    // Only 1 means on; any other value is stored as 0.
    void MusicSwitch(int value) { Change("MUSIC", value == 1); }
    void SoundsSwitch(int value) { Change("SOUNDS", value == 1); }

    void GoToFacebook() { facebookLink->GoToURL(); }
    void GoToTelegram() { telegramLink->GoToURL(); }
    void GoToVkontakte() { vkontakteLink->GoToURL(); }

    Ref<Text> languageButtonText, versionText;
    Ref<Image> languageButtonIcon;
    /// In the order of kListedLanguages.
    std::vector<Sprite> languageFlags;
    Ref<Node> selectLanguageWindow;
    Ref<ContentSelector> selectorGraphic, selectorFps, selectorMobileResolution, selectorMusic, selectorSounds;
    /// The community pages; a link without an address stays hidden.
    Ref<OpenURL> facebookLink, telegramLink, vkontakteLink;

private:
    static void Change(std::string_view setting, int value);
    void UpdateLanguageButton();
    void UpdateGraphicsSection();
    void UpdateAudioSection();
    void UpdateSocialSection();
};

COMPONENT(SettingsPanel, Widget) {
    FIELDS(languageButtonText, versionText, languageButtonIcon, languageFlags, selectLanguageWindow, selectorGraphic,
           selectorFps, selectorMobileResolution, selectorMusic, selectorSounds, facebookLink, telegramLink,
           vkontakteLink);
    OPERATIONS(Show, Hide, ShowLanguageWindow, SelectLanguage, SetGraphicLevel, SetFPS, SetResolution, MusicSwitch,
               SoundsSwitch, GoToFacebook, GoToTelegram, GoToVkontakte);
}

namespace {

// languageFlags is indexed by the position in this list, so both must be reordered together.
// SelectLanguage accepts no language outside it.
constexpr std::array kListedLanguages{Language::English, Language::Russian, Language::German,  Language::French,
                                      Language::Spanish, Language::Korean,  Language::Japanese};
// The position is the option that SetFPS receives, the number is what gets stored: option 1 stores
// 40.
constexpr std::array kFrameRates{30, 40, 60};
// The tenths that belong to the selector's first option: a stored 8 marks option 2.
constexpr int kLowestResolution = 6;
constexpr int kVersionText = 126;

/// The list's size when it lacks the value.
int IndexIn(const auto& list, auto value) {
    // In kFrameRates, 60 gives 2, while 50 gives 3, one past the last position.
    return static_cast<int>(std::ranges::find(list, value) - list.begin());
}

}  // namespace

void SettingsPanel::Show() {
    // Refreshed before it is shown, so that the window does not open with old values.
    UpdateWindow();
    GetNode().Show();
}

void SettingsPanel::UpdateWindow() {
    UpdateLanguageButton();
    UpdateGraphicsSection();
    UpdateAudioSection();
    UpdateSocialSection();
    versionText->text = fmt::format("{}: {}", VELMLocalizator::GetText(kVersionText), Device::Version());
}

void SettingsPanel::SelectLanguage(std::string_view languageName) {
    // A name that is not listed changes nothing, though the list still closes and the window is
    // redrawn.
    for (Language language : kListedLanguages)
        if (languageName == ToText(language)) VELMLocalizator::Instance()->SetGameLanguage(language);
    selectLanguageWindow->Hide();
    UpdateWindow();
    Hub().UpdateHome();
}

void SettingsPanel::SetFPS(int option) {
    // An option outside the list is dropped, so the stored rate stays as it was.
    if (option >= 0 && option < std::ssize(kFrameRates)) Change("FPS", kFrameRates[option]);
}

void SettingsPanel::Change(std::string_view setting, int value) {
    // Stored first: the next call is handed no value, so the new one has to be in the settings by
    // then.
    Settings::SetInt(setting, value);
    Common::ApplyStoredSettings();
}

void SettingsPanel::UpdateLanguageButton() {
    const VELMLocalizator& localizator = *VELMLocalizator::Instance();
    languageButtonText->text = localizator.GetCurrentLanguageName();
    const int index = IndexIn(kListedLanguages, localizator.currLanguage);
    // A language outside the list has index 7; with seven flags the icon then keeps its former
    // sprite.
    if (index < std::ssize(languageFlags)) languageButtonIcon->sprite = languageFlags[index];
}

// An index that no option has leaves them all unmarked.
void SettingsPanel::UpdateGraphicsSection() {
    selectorGraphic->SelectElementWithoutNotify(Settings::GetInt("GRAPHIC_LEVEL"));
    selectorFps->SelectElementWithoutNotify(IndexIn(kFrameRates, Settings::GetInt("FPS")));
    // A stored 0 gives -6, which no option has. The saturating sum keeps an extreme stored value
    // from overflowing.
    selectorMobileResolution->SelectElementWithoutNotify(
        SaturatingAdd(Settings::GetInt("MobileResolution"), -kLowestResolution));
}

void SettingsPanel::UpdateAudioSection() {
    // As long as nothing is stored, the default of 1 marks the sound as on.
    selectorMusic->SelectElementWithoutNotify(Settings::GetInt("MUSIC", 1) == 1);
    selectorSounds->SelectElementWithoutNotify(Settings::GetInt("SOUNDS", 1) == 1);
}

// The row's layout closes the gap, and the window's closes the row while it has no button. A page without an address
// would be a button that does nothing.
void SettingsPanel::UpdateSocialSection() {
    // Facebook also depends on the language and is hidden while the game is in Russian.
    // SelectLanguage calls UpdateWindow, so the button comes or goes as soon as the language
    // changes.
    const bool facebook = !facebookLink->URL.empty() && VELMLocalizator::Instance()->currLanguage != Language::Russian;
    const bool telegram = !telegramLink->URL.empty();
    const bool vkontakte = !vkontakteLink->URL.empty();
    facebookLink->GetNode().SetActive(facebook);
    telegramLink->GetNode().SetActive(telegram);
    vkontakteLink->GetNode().SetActive(vkontakte);
    SetActive("Panel/SOCIAL", facebook || telegram || vkontakte);
}

}  // namespace merinth
