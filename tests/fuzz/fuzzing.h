#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/platform/files.h"

// Each fuzzer defines this, for libFuzzer or for the runner that replays a corpus. It returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace merinth::fuzzing {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops at once, as a crash would, so that the fuzzer keeps the input.
void Expect(bool holds, std::string_view what);

/// The files of the folder, and those below it, that hold exactly these bytes.
std::vector<Files::Path> CopiesOf(const Files::Path& folder, std::string_view bytes);

/// Keeps the warnings logged while it lives, and shows only errors meanwhile: a fuzzer makes thousands of refusals.
class Warnings {
public:
    Warnings();
    ~Warnings();
    Warnings(const Warnings&) = delete;

    bool Any(std::string_view part) const;

    std::vector<std::string> lines;

private:
    Log::Subscription subscription;
    Log::Kind formerEcho;
};

}  // namespace merinth::fuzzing
