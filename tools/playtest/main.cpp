/*
 * Runs the command named by the first argument with the remaining ones, and turns its result into
 * the exit code. PrepareHeap runs before the arguments are copied into strings.
 */
#include "engine/platform/heap.h"
#include "playtest/command.h"

namespace merinth {
namespace {

std::string Usage() {
    std::string names;
    for (const auto& [name, command] : Registry<Command>::All()) names += (names.empty() ? "" : "|") + name;
    return fmt::format("usage: playtest {} [ARGUMENT] [OPTIONS] (see docs/playtest.md)", names);
}

bool Run(const std::vector<std::string>& words) {
    // Wins wherever it stands, so the command itself does not run.
    if (std::ranges::count(words, "--help")) {
        PrintLine(Usage());
        return true;
    }
    try {
        Command* command = words.empty() ? nullptr : Registry<Command>::Find(words.front());
        if (!command) throw Failure("{}", Usage());
        // A command was found, so there is a first word to step over.
        return command(Invocation({words.begin() + 1, words.end()}));
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

}  // namespace
}  // namespace merinth

int main(int argc, char** argv) {
    merinth::PrepareHeap();
    return merinth::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
