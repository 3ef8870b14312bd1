#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/scene/text_form.h"
#include "toolkit/localisation/language.h"

namespace merinth {

/// A record of the text table. It is asked for by `key` when it has one, else by `id`.
struct VELMLocalizatorBDitem : LanguageTexts {
    std::string key;
    int id = 0;

    std::string Name() const { return key.empty() ? std::to_string(id) : key; }
};

/// The text table, read from a folder with one file a language (docs/texts.md).
class VELMLocalizatorBD {
public:
    explicit VELMLocalizatorBD(const std::filesystem::path& folder);
    /// The game's own table, read once for the whole process.
    static const VELMLocalizatorBD& OfContent();

    /// Null when there is none.
    const VELMLocalizatorBDitem* Find(int id) const;
    const VELMLocalizatorBDitem* Find(std::string_view key) const;

    std::vector<VELMLocalizatorBDitem> bd;
    /// Those that have a file.
    std::vector<Language> languages;
    /// Lines that were malformed or repeated, each with its file and number.
    std::vector<std::string> badLines;

private:
    void ReadFile(const std::filesystem::path& file, Language language);
    VELMLocalizatorBDitem& RecordNamed(std::string_view name);

    std::map<int, size_t> indexOfId;
    std::map<std::string, size_t, std::less<>> indexOfKey;
};

/// A field that holds a text id. Content that names an id the table lacks does not load; 0 and -1 stand for none.
struct TextId {
    int id = 0;

    TextId(int id = 0) : id(id) {}
    operator int() const { return id; }
};
MERINTH_TEXT_FORM(TextId);

}  // namespace merinth
