/*
 * Runs the registered content checks, each in a session of its own, and gathers their findings and
 * the logged warnings into one list. Each distinct line is printed once, and the command succeeds
 * only if there is none.
 */
#include "playtest/commands/check.h"

#include "playtest/command.h"

namespace merinth {

CONTENT_CHECK("definitions") {
    std::ranges::move(Content::Check(), std::back_inserter(problems));
}

COMMAND("check") {
    Problems problems;
    const Log::Subscription complaints = Log::Subscribe([&](Log::Kind kind, std::string_view line) {
        if (kind >= Log::Kind::Warning) problems.emplace_back(line);
    });
    for (const auto& [name, check] : Registry<ContentCheck>::All()) {
        if (!invocation.Wants(name)) continue;
        try {
            Session session(invocation.session);
            check(session, problems);
        } catch (const std::exception& failure) {
            // A check that throws adds a finding, so the remaining checks still run.
            problems.emplace_back(failure.what());
        }
    }

    invocation.WantedAny();

    std::set<std::string> distinct;
    for (const std::string& problem : problems)
        if (distinct.insert(problem).second) PrintLine(problem);
    PrintLine(fmt::format("content: {} problems", distinct.size()));
    return distinct.empty();
}

}  // namespace merinth
