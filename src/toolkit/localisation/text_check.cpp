/*
 * Checks the whole text table for the "texts" definition and throws a ContentError if anything is
 * wrong. FindTextProblems starts from the lines that the table could not read, then puts each
 * record through FaultOf in each required language. English is the yardstick: the other languages
 * must have its placeholders.
 */
#include "toolkit/localisation/text_check.h"

#include <fmt/ranges.h>

#include <regex>

#include "engine/scene/content.h"
#include "engine/ui/text.h"

namespace merinth {
namespace {

constexpr size_t kMostProblemsShown = 20;

// A placeholder is a '$', at least one letter and optional digits: "$count1 of $max" gives
// "$count1" and "$max", while "$5" gives none. As a set, the result ignores order and repeats, so
// a translation may rearrange them.
std::set<std::string> PlaceholdersIn(const std::string& text) {
    static const std::regex kPlaceholder(R"(\$[A-Za-z]+[0-9]*)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

// Open tags are kept on a stack, and each closing tag must match the latest: "<b><i>x</b></i>"
// fails at "</b>" because "i" is on top. A value is not part of the name, so "<color=red>" is
// closed by "</color>". Names with capitals or digits do not match and are ignored.
bool IsMarkupBalanced(const std::string& text) {
    static const std::regex kTag("<(/?)([a-z]+)(=[^<>]*)?>");
    std::vector<std::string> open;
    for (std::sregex_iterator tag(text.begin(), text.end(), kTag), end; tag != end; ++tag) {
        const bool closes = tag->length(1) > 0;
        if (closes && (open.empty() || open.back() != tag->str(2))) return false;
        if (closes)
            open.pop_back();
        else
            open.push_back(tag->str(2));
    }
    return open.empty();
}

bool HasMissingGlyphs(const std::string& text) {
    Text label;
    label.text = text;
    return label.HasMissingGlyphs();
}

/// Null when the record is sound in this language.
const char* FaultOf(const VELMLocalizatorBDitem& record, Language language) {
    // The tests run in order and only the first fault is reported. The English text must be known
    // to exist before its placeholders are compared.
    const std::string& text = record.In(language);
    if (text.empty()) return "is missing";
    if (record.engText.empty()) return "is unknown: English has no such text";
    if (PlaceholdersIn(text) != PlaceholdersIn(record.engText)) return "has other placeholders than in English";
    if (!IsMarkupBalanced(text)) return "has unbalanced markup";
    if (HasMissingGlyphs(text)) return "has a letter that no font has";
    return nullptr;
}

void CheckTexts(const Element& definition) {
    std::vector<std::string> problems = FindTextProblems(VELMLocalizatorBD::OfContent());
    const size_t count = problems.size();
    // The count is taken before the cut, so 35 problems are announced as 35 while 20 are listed.
    problems.resize(std::min(count, kMostProblemsShown));
    if (count > 0) throw ContentError(definition, "{} faults in the texts:\n  {}", count, fmt::join(problems, "\n  "));
}

}  // namespace

DEFINITION("texts", CheckTexts);

std::vector<std::string> FindTextProblems(const VELMLocalizatorBD& table) {
    // These two are required even if their files could not be opened, in which case each record is
    // reported as missing. Another language is checked only once its file exists.
    std::set<Language> required{Language::Russian, Language::English};
    required.insert(table.languages.begin(), table.languages.end());

    std::vector<std::string> problems = table.badLines;
    for (Language language : required)
        for (const VELMLocalizatorBDitem& record : table.bd)
            if (const char* fault = FaultOf(record, language))
                problems.push_back(fmt::format("{}.txt: {} {}", InfoOf(language).ident, record.Name(), fault));
    return problems;
}

}  // namespace merinth
