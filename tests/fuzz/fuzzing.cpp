/*
 * Helpers shared by the fuzzers: a check that aborts, a search for files by content, and a
 * recorder of warnings that also quiets the echo while it lives.
 */
#include "fuzz/fuzzing.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/text.h"

namespace merinth::fuzzing {

void Expect(bool holds, std::string_view what) {
    if (holds) return;
    // A string view need not end in a zero byte, so its length is passed along, as the int that
    // printf requires.
    std::fprintf(stderr, "fuzzing: it is not so that %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

std::vector<Files::Path> CopiesOf(const Files::Path& folder, std::string_view bytes) {
    std::vector<Files::Path> copies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && Files::Read(entry.path()) == bytes) copies.push_back(entry.path());
    return copies;
}

// The callback holds this object's address, so a Warnings must stay where it was made.
Warnings::Warnings()
    : subscription(Log::Subscribe([this](Log::Kind kind, std::string_view line) {
          if (kind == Log::Kind::Warning) lines.emplace_back(line);
      })),
      formerEcho(Log::SetEchoFrom(Log::Kind::Error)) {}

Warnings::~Warnings() {
    Log::SetEchoFrom(formerEcho);
}

bool Warnings::Any(std::string_view part) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, part); });
}

}  // namespace merinth::fuzzing
