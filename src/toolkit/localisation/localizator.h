#pragma once

#include "engine/scene/component.h"
#include "toolkit/localisation/text_table.h"

namespace merinth {

class Text;

/// Answers every request for a text in the current language, and carries the language window. Its flags say which
/// languages are offered.
class VELMLocalizator : public Component,
                        public LanguageFlags,
                        public Singleton<VELMLocalizator, WhenAbsent::LogWarning> {
public:
    using Language = merinth::Language;

    VELMLocalizator() { Russian = English = true; }

    static std::string GetText(int id) { return Instance()->GetLocalizationText(id); }
    static std::string GetUpperText(int id) { return Instance()->Upper(GetText(id)); }
    static std::string GetText(std::string_view key) { return Instance()->GetLocalizationText(key); }
    /// The one that self-translating labels use: the registered one, or else the one on the scene's
    /// "VELM-Localizator". Empty when there is neither.
    static Ref<VELMLocalizator> Find();

    /// An unknown id logs an error and gives an empty text.
    std::string GetLocalizationText(int id) const;
    /// An unknown key gives the key.
    std::string GetLocalizationText(std::string_view key) const;
    std::string GetLocalizationTextWithAddText(std::string_view key, std::string_view textAfter) const;
    std::string GetLocalizationTextWithAddText(std::string_view key, std::string_view textBefore,
                                               std::string_view textAfter) const;
    const std::string& GetDefaultLanguageText(const VELMLocalizatorBDitem& record) const;
    std::string GetCurrentLanguageName() const;
    /// Upper case by the rules of the current language. Markup tags stay as they are.
    std::string Upper(std::string_view text) const;

    /// Stores the choice and translates every self-translating text in view.
    void SetGameLanguage(Language language);

    /// `label`, which may be empty, gets the name of the language chosen.
    void ShowLanguageSwitcher(Ref<Text> label);
    void HideLanguageSwitcher();
    void LanguageSwitcherSelectLanguage(std::string_view ident);

    Language defaultLanguage = Language::English;
    Language currLanguage = Language::English;
    std::string prefName = "Language";
    const VELMLocalizatorBD* bd = &VELMLocalizatorBD::OfContent();

private:
    void Start() override;
    Language LanguageOfDevice() const;

    Ref<Text> _targetLanguageTextForReplace;
};

/// For data records that carry only these two texts.
const std::string& RussianOrEnglish(const std::string& russian, const std::string& english);

}  // namespace merinth
