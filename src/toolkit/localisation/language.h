#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace merinth {

enum class Language {
    Russian,
    English,
    German,
    French,
    Spanish,
    Portuguese,
    Turkish,
    Italian,
    Arabic,
    Indonesian,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Japanese,
};

/// One text in every language.
struct LanguageTexts {
    std::string rusText, engText, gerText, freText, spaText, porText, turText;
    std::string itaText, araText, indText, zhoText, zhoTradText, korText, jpnText;

    std::string& In(Language language);
    const std::string& In(Language language) const;
    /// The text in `language`, or in `fallback` when that is empty.
    const std::string& In(Language language, Language fallback) const;
};
#define LANGUAGE_TEXT_FIELDS                                                                                        \
    rusText, engText, gerText, freText, spaText, porText, turText, itaText, araText, indText, zhoText, zhoTradText, \
        korText, jpnText

/// One flag for every language.
struct LanguageFlags {
    bool Russian = false, English = false, German = false, French = false, Spanish = false, Portuguese = false;
    bool Turkish = false, Italian = false, Arabic = false, Indonesian = false, ChineseSimplified = false;
    bool ChineseTraditional = false, Korean = false, Japanese = false;

    bool IsFlagged(Language language) const;
};
#define LANGUAGE_NAMES                                                                                              \
    Russian, English, German, French, Spanish, Portuguese, Turkish, Italian, Arabic, Indonesian, ChineseSimplified, \
        ChineseTraditional, Korean, Japanese

/// All that differs from one language to the next.
struct LanguageInfo {
    Language language;
    /// Passed by the language window's button; also names the file in content/texts.
    const char* ident;
    const char* tag;
    const char* displayName;
    const char* switcherButton;
    const char* columnName;
    std::string LanguageTexts::*column;
    bool LanguageFlags::*flag;
};

extern const std::array<LanguageInfo, 14> kLanguages;

/// A value outside the enumeration reads as English.
const LanguageInfo& InfoOf(Language language);
/// The language for a device locale such as "uk", "pt_BR" or "zh-Hant".
std::optional<Language> LanguageOfLocale(std::string_view locale);

}  // namespace merinth
