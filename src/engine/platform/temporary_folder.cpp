/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "engine/platform/temporary_folder.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace merinth {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "merinth-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so the pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make the temporary folder {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace merinth
