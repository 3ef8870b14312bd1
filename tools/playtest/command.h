#pragma once

#include "playtest/registry.h"
#include "playtest/session.h"

namespace merinth {

/// What playtest was started with. Whatever is wrong in it throws a Failure.
class Invocation {
public:
    /// The words after the command's name.
    explicit Invocation(std::vector<std::string> words);

    /// The same with a script's own options, which those of the command line override.
    Invocation Over(std::vector<std::string> scriptOptions) const;
    /// The one word that is no option; `name` is for the message when it is missing.
    const std::string& Argument(std::string_view name) const;
    /// Whether --only lets something of this name through.
    bool Wants(std::string_view name) const;
    /// False, with a logged error, when --only has let nothing through, so that a misspelt name does not pass.
    bool WantedAny() const;

    SessionOptions session;
    std::optional<std::string> argument;

private:
    std::vector<std::string> words;
    std::string only;
    mutable bool isAnyWanted = false;
};

/// Returns whether all went well.
using Command = bool(const Invocation&);

/// Writes a line of the results, at once, to standard output.
void PrintLine(std::string_view line);

}  // namespace merinth

/// Declares a command of playtest: COMMAND("check") { ...; return problems.empty(); }
#define COMMAND(name) PLAYTEST_DECLARE(name, bool, [[maybe_unused]] const ::merinth::Invocation& invocation)
