/*
 * Everything that differs between languages sits in one table here, and the lookups around it are
 * all built on that table. A text or flag is reached through the member pointer in the language's
 * row, so no method needs a switch over languages. InfoOf finds the row by the language's numeric
 * value, while LanguageOfLocale searches the rows by tag.
 */
#include "toolkit/localisation/language.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"

namespace merinth {

ENUM(Language, LANGUAGE_NAMES);

// The enumerator's name also picks the flag, and the column's name gives both the member pointer
// and the string in columnName, so these pairs cannot drift apart.
#define ROW(name, column, ident, tag, displayName, button) \
    { Language::name, ident, tag, displayName, button, #column, &LanguageTexts::column, &LanguageFlags::name }

// The rows must stand in the order of the Language enumeration, because InfoOf uses the
// enumerator's value as the index. A row out of place would give one language the texts of
// another.
const std::array<LanguageInfo, 14> kLanguages{{
    ROW(Russian, rusText, "russian", "ru", "РУССКИЙ", "ButtonRussian"),
    ROW(English, engText, "english", "en", "ENGLISH", "ButtonEnglish"),
    ROW(German, gerText, "german", "de", "DEUTSCHE", "ButtonGerman"),
    ROW(French, freText, "french", "fr", "FRANÇAIS", "ButtonFrench"),
    ROW(Spanish, spaText, "spanish", "es", "ESPAÑOL", "ButtonSpanish"),
    ROW(Portuguese, porText, "portuguese", "pt", "PORTUGUÊS", "ButtonPortuguese"),
    ROW(Turkish, turText, "turkish", "tr", "TÜRKÇE", "ButtonTurkish"),
    ROW(Italian, itaText, "italian", "it", "ITALIANO", "ButtonItalian"),
    ROW(Arabic, araText, "arabic", "ar", "اَلْعَرَبِيَّةُ", "ButtonArabic"),
    ROW(Indonesian, indText, "indonesian", "id", "BAHASA INDONESIA", "ButtonIndonesian"),
    ROW(ChineseSimplified, zhoText, "chinese_simp", "zh-cn", "简体中文", "ButtonChineseSimp"),
    ROW(ChineseTraditional, zhoTradText, "chinese_trad", "zh-tw", "繁體中文", "ButtonChineseTrad"),
    ROW(Korean, korText, "korean", "ko", "한국인", "ButtonKorean"),
    ROW(Japanese, jpnText, "japanese", "ja", "日本語", "ButtonJapanese"),
}};

#undef ROW

std::string& LanguageTexts::In(Language language) {
    return this->*InfoOf(language).column;
}

const std::string& LanguageTexts::In(Language language) const {
    return this->*InfoOf(language).column;
}

// Only the requested text is tested: if the fallback is empty as well, the result is empty.
const std::string& LanguageTexts::In(Language language, Language fallback) const {
    return In(In(language).empty() ? fallback : language);
}

bool LanguageFlags::IsFlagged(Language language) const {
    return this->*InfoOf(language).flag;
}

const LanguageInfo& InfoOf(Language language) {
    const auto index = static_cast<size_t>(language);
    // A negative value becomes a huge size_t in the cast, so this one comparison catches values on
    // both sides of the range.
    return kLanguages[index < kLanguages.size() ? index : static_cast<size_t>(Language::English)];
}

// "pt_BR.UTF-8" loses its encoding, becomes "pt-br" and splits into "pt" and "br"; "pt" then
// matches the tag of Portuguese. Without a dot, find gives npos and substr keeps the whole locale.
std::optional<Language> LanguageOfLocale(std::string_view locale) {
    const std::string_view withoutEncoding = locale.substr(0, locale.find('.'));
    const std::vector<std::string> pieces = Split(ReplaceAll(ToLower(withoutEncoding), "_", "-"), '-');
    if (pieces.empty()) return std::nullopt;

    const std::string& code = pieces[0];
    if (code == "uk" || code == "be") return Language::Russian;
    // The Chinese tags have two parts, so the loop below, which compares the first piece only, can
    // never match them. "zh_Hant_TW" is decided by "hant"; a bare "zh" gives no language.
    if (code == "zh" && pieces.size() > 1) {
        const std::string& mark = pieces[1];
        if (mark == "hans" || mark == "cn" || mark == "sg") return Language::ChineseSimplified;
        if (mark == "hant" || mark == "tw" || mark == "hk" || mark == "mo") return Language::ChineseTraditional;
    }
    for (const LanguageInfo& info : kLanguages)
        if (code == info.tag) return info.language;
    return std::nullopt;
}

}  // namespace merinth
