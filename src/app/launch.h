#pragma once

#include "app/game.h"

namespace merinth {

/// Reads "720x1280". Throws a Failure on anything else.
glm::ivec2 ParseWindowSize(std::string_view text);

/// The whole of a program: reads the command line, plays, and gives the exit code.
int Launch(int argc, char** argv, GameOptions options);

}  // namespace merinth
