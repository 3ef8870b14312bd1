/*
 * Reads a script into leading options and numbered steps, then plays the steps in order through
 * the step registry. A failure in a step is thrown again with the file, line number and text in
 * front.
 */
#include "playtest/script.h"

#include <iostream>

#include "engine/core/text.h"
#include "playtest/step.h"

namespace merinth {

Script Script::Load(const Files::Path& file) {
    if (file == "-") return Script(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw Failure("cannot read {}", file.string());
    return Script(*text, file);
}

Script::Script(std::string_view text, Files::Path file) : file(std::move(file)) {
    int number = 0;
    for (const std::string& written : Split(text, '\n')) {
        // Counts skipped lines too: a step below a comment and a blank line is number 3, as in an
        // editor.
        ++number;
        const std::string_view line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;
        // Options end at the first step; a later line with dashes is taken as a step.
        if (lines.empty() && line.starts_with("--"))
            std::ranges::move(Words(line), std::back_inserter(options));
        else
            lines.push_back({number, std::string(line)});
    }
}

void Script::Play(Session& session) const {
    for (const auto& [number, text] : lines) {
        try {
            PlayLine(session, text);
        } catch (const std::exception& failure) {
            throw Failure("{}:{}: {}: {}", file.string(), number, text, failure.what());
        }
    }
    // Also catches an error noted after the last step's own check, or in a script without steps.
    session.FailOnLoggedError();
}

void Script::PlayLine(Session& session, const std::string& text) const {
    Arguments arguments(text, file.parent_path());
    Step* step = Registry<Step>::Find(arguments.Word());
    if (!step) throw Failure("there is no such step");
    step(session, arguments);
    // Checked after the step has run, since the step itself decides how many words it takes.
    if (!arguments.IsEmpty()) throw Failure("\"{}\" is too much", arguments.Rest());
    session.FailOnLoggedError();
}

}  // namespace merinth
