#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/time.h"

namespace merinth {

// The console's authoring tool copies it from one project to another with these. The game never runs it.

/// One file of the console, with when it was last written.
struct UpdaterFile {
    std::filesystem::path path;
    DateTime writeDate{};
};

/// The console's files as the authoring tool last copied them.
struct DebuggerVersionUpdater {
    std::vector<UpdaterFile> files;
};

}  // namespace merinth
