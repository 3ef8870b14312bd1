#include <cstdio>

#include "fuzz/fuzzing.h"

// Feeds every file of the folders or files named to the fuzzer, in the order of their paths: the plain build's way of
// replaying a corpus.
int main(int argc, char** argv) {
    std::vector<merinth::Files::Path> inputs;
    for (int i = 1; i < argc; ++i) {
        const merinth::Files::Path given = argv[i];
        if (!std::filesystem::is_directory(given))
            inputs.push_back(given);
        else
            for (const auto& entry : std::filesystem::recursive_directory_iterator(given))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "%s: no input to replay\n", argv[0]);
        return 1;
    }
    std::ranges::sort(inputs);
    for (const auto& input : inputs) {
        const std::optional<std::string> bytes = merinth::Files::Read(input);
        if (!bytes) {
            std::fprintf(stderr, "%s cannot be read\n", input.c_str());
            return 1;
        }
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
    return 0;
}
