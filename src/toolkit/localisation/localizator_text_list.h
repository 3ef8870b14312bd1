#pragma once

#include "toolkit/localisation/language.h"

namespace merinth {

/// A name in every language that a data record carries itself, outside the text table.
struct VELMLocalizatorTextList : LanguageTexts {
    /// Falls back to English, then to Russian.
    const std::string& GetLocalizationText() const;

    /// The index is a Language's value; any other reads as empty and writes nothing.
    std::string GetTextFromIndex(int index) const;
    void SetTextViaIndex(int index, std::string text);

    std::string SaveListToJson() const;
    bool LoadListFromJson(std::string_view json);
};

}  // namespace merinth
