/*
 * Builds the text table from one file per language, merging the lines that share an id or phrase
 * into one record. The two indexes map names to positions in bd, and the Find methods return null
 * for a name they lack. Reading does not stop at a bad line: it is noted in badLines, which
 * text_check later reports.
 */
#include "toolkit/localisation/text_table.h"

#include <fstream>

#include "engine/core/text.h"
#include "engine/scene/content.h"

namespace merinth {
namespace {

// ReadFile trims a text before it gets here, so "\\s" is how a line keeps a space at its edge.
// Unescaping before the trim would lose it.
std::string Unescaped(std::string_view written) {
    return ReplaceAll(ReplaceAll(std::string(written), "\\n", "\n"), "\\s", " ");
}

}  // namespace

VELMLocalizatorBD::VELMLocalizatorBD(const std::filesystem::path& folder) {
    for (const LanguageInfo& info : kLanguages) ReadFile(folder / fmt::format("{}.txt", info.ident), info.language);
}

const VELMLocalizatorBD& VELMLocalizatorBD::OfContent() {
    // Built on the first call and kept for the rest of the run, so pointers from Find stay valid.
    static const VELMLocalizatorBD table(Content::Folder() / "texts");
    return table;
}

const VELMLocalizatorBDitem* VELMLocalizatorBD::Find(int id) const {
    const auto found = indexOfId.find(id);
    return found == indexOfId.end() ? nullptr : &bd[found->second];
}

const VELMLocalizatorBDitem* VELMLocalizatorBD::Find(std::string_view key) const {
    const auto found = indexOfKey.find(key);
    return found == indexOfKey.end() ? nullptr : &bd[found->second];
}

void VELMLocalizatorBD::ReadFile(const std::filesystem::path& file, Language language) {
    std::ifstream stream(file);
    // A file that cannot be opened is no error here: its language is left out of the list and the
    // loop below reads nothing.
    if (stream) languages.push_back(language);

    std::string written;
    // Skipped lines are counted too, so the number in a message matches the file.
    for (int number = 1; std::getline(stream, written); ++number) {
        const std::string_view line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;

        const auto reject = [&](std::string_view why) {
            badLines.push_back(fmt::format("{}:{}: {}", file.filename().string(), number, why));
        };
        // Only the first '=' separates, so "5 = a = b" gives id 5 the text "a = b". Without one,
        // the whole line becomes the name and is rejected below.
        const size_t equals = line.find('=');
        const std::string_view name = Trim(line.substr(0, equals));
        if (equals == line.npos || name.empty())
            reject("expected \"id = text\" or \"phrase = text\"");
        else if (std::string& column = RecordNamed(name).In(language); column.empty())
            column = Unescaped(Trim(line.substr(equals + 1)));
        else
            reject(fmt::format("{} is given twice", name));
    }
}

VELMLocalizatorBDitem& VELMLocalizatorBD::RecordNamed(std::string_view name) {
    const std::optional<int> id = ParseInt(name);
    const size_t index =
        id ? indexOfId.emplace(*id, bd.size()).first->second : indexOfKey.emplace(name, bd.size()).first->second;
    // emplace returns the stored position for a known name, and otherwise stores bd.size(). With 7
    // records a new name gets 7, which equals the size and so tells that its record must still be
    // added.
    if (index == bd.size()) bd.push_back({{}, id ? "" : std::string(name), id.value_or(0)});
    return bd[index];
}

bool TextForm<TextId>::Parse(std::string_view text, TextId& value) {
    // The values 0 and -1 pass without a lookup; any other id must exist in the table.
    return TextForm<int>::Parse(text, value.id) &&
           (value.id == 0 || value.id == -1 || VELMLocalizatorBD::OfContent().Find(value.id));
}

std::string TextForm<TextId>::Format(const TextId& value) {
    return std::to_string(value.id);
}

}  // namespace merinth
