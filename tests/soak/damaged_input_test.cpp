/*
 * Breaks saves, settings, remote settings and level files, then drives the game on to see that it
 * copes. A Vandal does the damage, in each round to the same sound text, so nothing piles up from
 * one round to the next. What counts as coping differs: a save may be refused if its text is kept,
 * a level file may be refused outright, and settings must let the game run on.
 */
#include <regex>

#include "editor/files/level_format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "playtest/late_game.h"
#include "state/save/save_format.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

// Whatever is read from outside is damaged at random, and the game must go on. `--gtest_random_seed=N` does other
// damage.

namespace merinth {
namespace {

constexpr std::array kOddNumbers{"",   "-1",  "0",          "1",           "2",     "4",
                                 "13", "999", "2147483647", "-2147483648", "1E+38", "NaN"};

class Vandal {
public:
    /// Mostly numbers are replaced, since that gets past the syntax.
    std::string Damage(std::string text, int blows) {
        // An erasing blow can leave nothing, and an empty text has no position to draw.
        for (int blow = 0; blow < blows && !text.empty(); ++blow) {
            const size_t at = rng.Range(0, static_cast<int>(text.size()));
            std::cmatch found;
            // Positions in found count from at, not from the start of the text. When the draw
            // fails or no number follows, a second draw chooses between overwriting one byte and
            // erasing a run of them.
            if (rng.Value() < 0.85f && std::regex_search(text.c_str() + at, found, number))
                text.replace(at + found.position(1), found.length(1), rng.Pick(kOddNumbers));
            else if (rng.Value() < 0.5f)
                text[at] = static_cast<char>(rng.Range(0, 256));
            else
                text.erase(at, rng.Range(1, 80));
        }
        return text;
    }

private:
    // The characters before and after the number are matched but not replaced: in Energy="49"
    // group 1 is 49 and the quotes stay.
    const std::regex number{R"([": (](-?[0-9.]+)[^_])"};
    // Each test has its own Vandal, so its damage depends on the seed and not on the tests run
    // before it.
    Rng rng{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};
};

class DamagedInput : public GameTest {
protected:
    Vandal vandal;
};

TEST_F(DamagedInput, ASaveIsEitherPlayedOrKept) {
    UntilVisible("GDPR");
    Settings::SetInt("GDPR", 1);
    ArrangeLateGame();
    // Only the first few elements of each kind, or the long lists would draw nearly every blow.
    std::string sound;
    std::map<std::string, int> seen;
    // The part before the equals sign is the kind; a line without one is its own kind, since
    // substr then takes the whole line.
    for (const std::string& line : Split(WriteSave(), '\n'))
        if (++seen[line.substr(0, line.find('='))] <= 5) sound += line + '\n';
    // Without this check a failure below could come from the shortening instead of the damage.
    ASSERT_NO_THROW(ApplySave(sound));

    const auto isKept = [](const std::string& text) {
        return std::ranges::any_of(std::filesystem::directory_iterator(Files::DataFolder()),
                                   [&](const auto& file) { return Files::Read(file) == text; });
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const std::string text = vandal.Damage(sound, 1);
        Files::Replace(SavePath(), text);
        Restart();
        Play("until visible LoadingBar\nwait 0.1");
        // A complaint about the save is allowed, but then some file in the data folder must hold
        // the damaged text unchanged.
        EXPECT_TRUE(!IsShown("InvalidSave") || isKept(text));
        Boot();
        Play("monkey 10");
        EXPECT_NO_THROW(ApplySave(WriteSave()));
    }
}

TEST_F(DamagedInput, SettingsNeverStopTheGame) {
    Play("include tests/support/veteran.play\nscene Level2\nwait 7");
    const Files::Path file = Files::DataFolder() / "settings.json";
    const std::string sound = *Files::Read(file);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Files::Replace(file, vandal.Damage(sound, 2));
        Play("restart\nboot\nwait 1\ncall SettingsPanel.Show\nwait 0.5\nscene Level2\nwait 1");
    }
}

TEST(DamagedRemoteSettings, LeadToTheConsentPanelOrTheUpdateNotice) {
    Vandal vandal;
    for (int round = 0; round < 12; ++round) {
        const std::string text = vandal.Damage("Interstitial Counter:3~App Review Style:1~Standalone:0.9|1.0.0", 2);
        SCOPED_TRACE(text);
        LoopbackServer server({text});
        Session session({.game = {.platform = {.dataUrl = server.Url()}}});
        session.Until("the start goes on", [] { return IsShown("GDPR") || IsShown("NewVersionInformer"); });
    }
}

TEST(DamagedLevelFile, IsRefusedOrCanBeSavedAndLoadedAgain) {
    Session session(InEditor());
    const auto play = [&](std::string_view steps) { Script(steps).Play(session); };
    play("wait 0.1\ninclude tests/support/editor_level.play\ncall EditorSaveModule.SaveLocalBuild ford");
    const std::string sound = *Files::Read(LevelFile("ford"));
    Vandal vandal;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Files::Replace(LevelFile("ford"), vandal.Damage(sound, 2));
        // A refused load is allowed, so its window is hidden first. Whatever the editor then holds
        // must save and load as a copy without the window coming back.
        play(
            "call EditorLoadModule.LoadLocalBuild ford\nwait 0.2\nhide FailureWindow\n"
            "call EditorSaveModule.SaveLocalBuild copy\ncall EditorLoadModule.LoadLocalBuild copy\nwait 0.2\n"
            "expect-hidden FailureWindow");
    }
}

}  // namespace
}  // namespace merinth
