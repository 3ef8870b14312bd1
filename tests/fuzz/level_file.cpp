#include "editor/files/editor_load_module.h"
#include "editor/files/editor_save_module.h"
#include "editor/files/level_format.h"
#include "editor/shell/level_editor.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "fuzz/fuzzing.h"
#include "playtest/lookup.h"
#include "playtest/script.h"
#include "playtest/session.h"

// A ".level" file as the editor's load dialog reads it, beside the terrain files of a level that the editor built and
// saved. It is loaded, or refused in the failure window with a reason that names the file; a loaded level is saved,
// loaded and saved again, unchanged.

using namespace merinth;
using fuzzing::Expect;

namespace {

constexpr const char* kBuilt = "ford";
constexpr const char* kFuzzed = "fuzzed";
constexpr const char* kCopy = "copy";

class BuiltLevel {
public:
    BuiltLevel() {
        const fuzzing::Warnings quiet;
        Script("wait 0.1").Play(session);
        Script::Load(PlaytestFolder().parent_path().parent_path() / "tests/support/editor_level.play").Play(session);
        SaveModule().SaveLocalBuild(kBuilt);
        Files::MakeFolder(LevelFile(kFuzzed).parent_path());
        for (const auto& entry : std::filesystem::directory_iterator(LevelFile(kBuilt).parent_path()))
            if (entry.path().extension() == ".raw")
                std::filesystem::copy_file(entry.path(), LevelFile(kFuzzed).parent_path() / entry.path().filename());
    }

    /// True when it was loaded; a refusal leaves the failure window hidden again.
    bool Load(const std::string& level) {
        LoadModule().LoadLocalBuild(level);
        const bool failed = IsShown("FailureWindow");
        if (failed) {
            const std::string reason = FindNode("FailureWindow/Window/Reason").Require<Text>().text;
            Expect(Contains(reason, level + ".level") || Contains(reason, ".raw"), "the refusal names the file");
            Script("hide FailureWindow").Play(session);
        }
        // What was replaced or drafted goes at the end of the frame.
        session.Frame();
        return !failed;
    }

    static EditorSaveModule& SaveModule() { return Editor().Require<EditorSaveModule>(); }
    static EditorLoadModule& LoadModule() { return Editor().Require<EditorLoadModule>(); }

private:
    Session session{{.game = {.platform = {.windowSize = {1600, 900}}, .firstScene = "LevelEditor"}}};
};

/// The level's files by name, with their bytes.
std::map<Files::Path, std::string> FilesOf(const std::string& level) {
    std::map<Files::Path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(LevelFile(level).parent_path()))
        files[entry.path().filename()] = Files::Read(entry.path()).value_or("");
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BuiltLevel editor;
    const fuzzing::Warnings quiet;
    Files::Replace(LevelFile(kFuzzed), fuzzing::Bytes(data, size));
    if (!editor.Load(kFuzzed)) return 0;
    std::filesystem::remove_all(LevelFile(kCopy).parent_path());
    BuiltLevel::SaveModule().SaveLocalBuild(kCopy);
    const auto copy = FilesOf(kCopy);
    Expect(editor.Load(kCopy), "a loaded level is saved and loaded again");
    BuiltLevel::SaveModule().SaveLocalBuild(kCopy);
    Expect(FilesOf(kCopy) == copy, "a level saved again after loading is unchanged");
    return 0;
}
