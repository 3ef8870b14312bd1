#pragma once

#include "engine/platform/files.h"

namespace merinth {

/// A new, empty folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Files::Path& Path() const { return path; }

private:
    Files::Path path;
};

}  // namespace merinth
