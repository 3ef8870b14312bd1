#include "engine/platform/settings_store.h"
#include "engine/platform/temporary_folder.h"
#include "fuzz/fuzzing.h"

// settings.json as the game reads it at start. A file that is refused is kept whole beside it, and what the game writes
// next leaves that copy alone; a file that is taken is written again with every value as it was.

using namespace merinth;
using fuzzing::Expect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzzing::Bytes(data, size);
    const TemporaryFolder folder;
    const Files::Path file = folder.Path() / "settings.json";
    Files::Replace(file, bytes);
    const fuzzing::Warnings warnings;

    SettingsStore store(file);
    if (!Files::Exists(file)) {
        Expect(fuzzing::CopiesOf(folder.Path(), bytes).size() == 1, "a refused file is kept whole");
        Expect(warnings.Any(file.string()), "the refusal names the file");
        Expect(store.Find("GDPR") == nullptr, "a refused file gives the defaults");
        store.Set("GDPR", 1);
        store.Flush();
        Expect(fuzzing::CopiesOf(folder.Path(), bytes).size() == 1, "the next write leaves the refused file alone");
        Expect(Files::Exists(file), "the next write makes a new file");
        return 0;
    }

    // Setting a value and setting it back marks the store as changed, so that each flush writes what it holds.
    const auto rewrite = [&](SettingsStore& written) {
        written.Set("fuzzing", 1);
        written.Set("fuzzing", 2);
        written.Flush();
        return Files::Read(file).value_or("");
    };
    const std::string first = rewrite(store);
    SettingsStore again(file);
    Expect(Files::Exists(file), "the file that the game wrote is taken again");
    Expect(rewrite(again) == first, "every value comes back as it was written");
    return 0;
}
