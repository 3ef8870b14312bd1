/*
 * Chooses a record's own text for the current language and carries all its columns to and from
 * JSON. Integer indexes are checked against the language table before they become a Language.
 */
#include "toolkit/localisation/localizator_text_list.h"

#include "engine/core/json.h"
#include "engine/scene/declare.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

RECORD(VELMLocalizatorTextList) {
    FIELDS(LANGUAGE_TEXT_FIELDS);
}

namespace {

bool IsLanguage(int index) {
    return index >= 0 && index < std::ssize(kLanguages);
}

}  // namespace

// Arabic needs no preparing here: labels shape it as they draw.
const std::string& VELMLocalizatorTextList::GetLocalizationText() const {
    const Language language = VELMLocalizator::Instance()->currLanguage;
    // Russian is returned even when it is empty; the fallbacks serve the other languages only.
    if (language == Language::Russian) return rusText;
    // An empty German text gives the English one, or the Russian one if English is empty too.
    // Indonesian goes straight to that fallback, whatever indText holds.
    if (language != Language::Indonesian && !In(language).empty()) return In(language);
    return In(Language::English, Language::Russian);
}

std::string VELMLocalizatorTextList::GetTextFromIndex(int index) const {
    return IsLanguage(index) ? In(Language{index}) : "";
}

void VELMLocalizatorTextList::SetTextViaIndex(int index, std::string text) {
    if (IsLanguage(index)) In(Language{index}) = std::move(text);
}

std::string VELMLocalizatorTextList::SaveListToJson() const {
    Json json;
    // The keys are the column names, such as "rusText", and LoadListFromJson reads the same ones,
    // so renaming a column changes the saved format.
    for (const LanguageInfo& info : kLanguages) json[info.columnName] = In(info.language);
    return JsonText(json);
}

bool VELMLocalizatorTextList::LoadListFromJson(std::string_view json) {
    const Json parsed = ParseJson(json);
    // Anything but an object is refused before a column is touched.
    if (!parsed.is_object()) return false;
    for (const LanguageInfo& info : kLanguages) In(info.language) = JsonMember<std::string>(parsed, info.columnName);
    return true;
}

}  // namespace merinth
