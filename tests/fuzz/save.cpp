#include <regex>

#include "fuzz/fuzzing.h"
#include "playtest/session.h"
#include "state/player/provider.h"
#include "state/save/load_game_module.h"
#include "state/save/save_format.h"
#include "state/save/save_game_module.h"

// m.assets as the game reads it at start, over a new player who waits at the consent panel. A refused file changes
// nothing, is kept whole beside it, and stays so when the game saves next; an accepted one is written again in a form
// that a new start accepts and writes again unchanged.

using namespace merinth;
using fuzzing::Expect;

namespace {

class NewPlayer {
public:
    NewPlayer() { Start(); }

    /// Drops the game and starts a new one, on a new home.
    void Start() {
        session.reset();
        session.emplace();
        session->UntilVisible("GDPR");
    }

    /// As at start: true when the file was taken.
    static bool Load(std::string_view bytes) {
        Files::Replace(SavePath(), bytes);
        return LoadGameModule::Instance()->LoadGame();
    }

    /// The save as it would be an hour from now, so that a start now has no time away to catch up.
    static std::string WriteAhead() {
        Provider& provider = *Provider::Instance();
        provider.sessionTime += 3600;
        std::string text = WriteSave();
        provider.sessionTime -= 3600;
        return text;
    }

private:
    std::optional<Session> session;
};

std::string WithoutDates(const std::string& text) {
    static const std::regex kDate(R"(((LoginDateTime|EndSessionDateTime)=")[^"]*")");
    return std::regex_replace(text, kDate, "$1\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NewPlayer player;
    const std::string_view bytes = fuzzing::Bytes(data, size);
    const std::string before = WriteSave();
    const fuzzing::Warnings warnings;

    if (!NewPlayer::Load(bytes)) {
        Expect(!Files::Exists(SavePath()), "a refused file is moved out of the way");
        Expect(WriteSave() == before, "a refused file changes nothing");
        Expect(warnings.Any("m.assets"), "the refusal names the file");
        SaveGameModule::Instance()->SaveGame();
        // The game's other files may happen to hold the same bytes.
        std::vector<Files::Path> kept = fuzzing::CopiesOf(Files::DataFolder(), bytes);
        std::erase_if(kept, [](const Files::Path& file) { return !file.filename().string().starts_with("m.assets"); });
        Expect(kept.size() == 1 && kept[0] != SavePath(), "the refused file is kept whole after the next save");
        for (const Files::Path& file : kept) Files::Remove(file);
        Files::Remove(SavePath());
        return 0;
    }
    const std::string written = NewPlayer::WriteAhead();
    player.Start();
    Expect(NewPlayer::Load(written), "what the game wrote from an accepted file is accepted at the next start");
    Expect(WithoutDates(WriteSave()) == WithoutDates(written), "what the game wrote comes back unchanged");
    player.Start();
    return 0;
}
