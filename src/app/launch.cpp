/*
 * Turns the command line into game options, runs the game and maps the outcome to an exit code.
 * What the caller passes in serves as the default for the flags, except the seed, which is drawn
 * afresh on each launch.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <random>

#include "engine/core/text.h"
#include "engine/platform/heap.h"

namespace merinth {

glm::ivec2 ParseWindowSize(std::string_view text) {
    constexpr int kLargestSide = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // An unreadable side counts as 0 and so fails the range check: "720xabc" gives 720 by 0. The
    // number of sides is checked too, since "1x2x3" would otherwise pass as 1 by 3.
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide)
        throw Failure("--window takes a size such as 720x1280, not \"{}\"", text);
    return size;
}

int Launch(int argc, char** argv, GameOptions options) {
    PrepareHeap();
    std::string home = options.platform.home, window;
    CLI::App commandLine(options.platform.windowTitle);
    commandLine.add_option("--home", home, "Where the player's files are kept")->type_name("DIR");
    commandLine.add_option("--window", window, "The window's size")->type_name("WxH");
    commandLine.add_flag("--console", options.console, "Opens the testers' console");
    try {
        commandLine.parse(argc, argv);
        if (home.empty()) throw Failure("--home takes a folder");
        options.platform.home = home;
        if (!window.empty()) options.platform.windowSize = ParseWindowSize(window);
        options.seed = std::random_device()();
        Game(options).Run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing. This handler must stand before the one for
        // std::exception, which would log the help as an error.
        return commandLine.exit(help);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace merinth
