#include "engine/core/text.h"
#include "fuzz/fuzzing.h"
#include "playtest/session.h"
#include "state/startup/game_data_loader.h"

// The remote settings text as the start scene reads it, once the answer has come: it gives the versions that this
// store accepts, or nothing and a warning that names the malformed record.

using namespace merinth;
using fuzzing::Expect;

namespace {

struct StartScene {
    StartScene() { session.UntilVisible("GDPR"); }

    Session session;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StartScene started;
    const std::string text(fuzzing::Bytes(data, size));
    const fuzzing::Warnings warnings;
    const auto versions = GameDataLoader::ReadRecords(text);
    if (!versions) {
        Expect(warnings.Any("record"), "the refusal names the record");
        return 0;
    }
    for (const std::string& version : *versions)
        Expect(!Contains(version, "|") && !Contains(version, "~") && !Contains(version, ":"),
               "a version is one entry of one list");
    return 0;
}
