/*
 * Turns the words of a command line into session options, one free argument and the --only filter.
 * The constructor does all the parsing, and Over simply parses again with a script's words put in
 * front. Wants and WantedAny share a flag, so a command asks Wants about its names first and
 * WantedAny at the end.
 */
#include "playtest/command.h"

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/core/text.h"

namespace merinth {
namespace {

constexpr glm::ivec2 kEditorWindow{1600, 900};

// The callbacks run later, during parse, and write through references, so `session` must outlive
// the parser.
void AddOptions(CLI::App& parser, SessionOptions& session) {
    PlatformOptions& platform = session.game.platform;
    const auto add = [&](const char* name, std::function<void(const std::string&)> take) {
        parser.add_option_function(name, take);
    };
    // They are applied in this order, so --scene and --window refine --editor.
    parser.add_flag_callback("--editor", [&] {
        session.game.firstScene = kEditorScene;
        platform.windowSize = kEditorWindow;
    });
    parser.add_flag("--allow-errors", session.allowErrors);
    parser.add_flag("--console", session.game.console);
    parser.add_flag_callback("--verbose", [] { Log::SetEchoFrom(Log::Kind::Info); });
    parser.add_option("--seed", session.game.seed);
    // Zero is allowed and gives a LevelBot without a watch.
    parser.add_option("--reaction", session.reaction)->check(CLI::NonNegativeNumber);
    parser.add_option("--locale", platform.locale);
    parser.add_option("--cores", platform.cores);
    parser.add_option("--version", platform.version);
    add("--scene", [&](const std::string& name) { session.game.firstScene = name == "none" ? "" : name; });
    add("--home", [&](const std::string& folder) { platform.home = folder; });
    add("--window", [&](const std::string& size) { platform.windowSize = ParseWindowSize(size); });
    add("--data-url", [&](const std::string& url) { platform.dataUrl = url; });
    add("--date-url", [&](const std::string& url) { platform.dateUrl = url; });
    add("--date", [&](const std::string& text) {
        if (!ParseDate(text)) throw Failure("--date takes a moment such as 2027-03-01T12:00:00Z, not \"{}\"", text);
        platform.date = *ParseDate(text);
    });
    add("--platform", [&](const std::string& name) {
        if (!TextForm<PlatformKind>::Parse(name, platform.kind))
            throw Failure("--platform takes Desktop, Android or iOS");
    });
}

}  // namespace

Invocation::Invocation(std::vector<std::string> given) : words(std::move(given)) {
    CLI::App parser;
    // Called without a name, this removes the built-in --help.
    parser.set_help_flag();
    // Must precede AddOptions, since options copy these defaults when they are added. Over relies
    // on the last value winning.
    parser.option_defaults()->take_last();
    AddOptions(parser, session);
    parser.add_option("--only", only);
    parser.add_option("argument", argument);
    try {
        // CLI11 takes a vector of words from its back, so "--seed 7" is handed over as "7",
        // "--seed".
        parser.parse(std::vector(words.rbegin(), words.rend()));
    } catch (const CLI::ParseError& error) {
        throw Failure("{}", error.what());
    }
}

// With --seed 1 from the script and --seed 7 from the command line, 7 comes last and wins.
Invocation Invocation::Over(std::vector<std::string> scriptOptions) const {
    scriptOptions.insert(scriptOptions.end(), words.begin(), words.end());
    return Invocation(std::move(scriptOptions));
}

const std::string& Invocation::Argument(std::string_view name) const {
    if (!argument) throw Failure("{} is missing", name);
    return *argument;
}

bool Invocation::Wants(std::string_view name) const {
    // A part of the name is enough: "walk,boss" lets "boss_fight" through.
    const bool isWanted =
        std::ranges::any_of(Split(only, ','), [&](const std::string& part) { return Contains(name, part); });
    isAnyWanted |= isWanted;
    return isWanted;
}

bool Invocation::WantedAny() const {
    if (!isAnyWanted) Log::Error("--only {} names nothing here", only);
    return isAnyWanted;
}

void PrintLine(std::string_view line) {
    fmt::print("{}\n", line);
    // A child process that leaves by _exit would otherwise lose its buffered lines.
    std::fflush(stdout);
}

}  // namespace merinth
