/*
 * Tests what SaveGame writes and what LoadGame takes back, refuses or passes over. Each test
 * starts from a new player at the consent panel, writes a save, may damage or replace the file on
 * disk, and loads it through Load or a restart of the game. The game's state sits in singletons,
 * so two states are mostly compared by writing both out as save text.
 */
#include <sys/wait.h>

#include <csignal>
#include <regex>
#include <thread>

#include "engine/core/text.h"
#include "playtest/late_game.h"
#include "state/heroes/player_character.h"
#include "state/save/load_game_module.h"
#include "state/save/save_format.h"
#include "state/save/save_game_module.h"
#include "state/village/village_engine.h"
#include "support/state_test.h"

namespace merinth {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Save : public StateTest {
protected:
    static void SaveNow() { SaveGameModule::Instance()->SaveGame(); }
    static bool Load() { return LoadGameModule::Instance()->LoadGame(); }
    static bool PassesXmllint() {
        // The path travels in an environment variable, and the quoted $SAVE reaches xmllint as one
        // word even if the path holds spaces or quotes.
        setenv("SAVE", SavePath().c_str(), /*overwrite=*/1);
        return std::system("xmllint --noout \"$SAVE\"") == 0;
    }

    /// The text with the first such attribute given another value.
    static std::string With(std::string text, const std::string& attribute, std::string_view value) {
        // The attribute must occur in the text: for a missing one the search ends in npos, npos +
        // 1 is 0, and the start of the text would be replaced. With Gold="70" and the value 5,
        // start is 6, just after the opening quote, and the two characters up to the closing quote
        // are exchanged.
        const size_t start = text.find('"', text.find(attribute + "=\"")) + 1;
        return text.replace(start, text.find('"', start) - start, value);
    }
    static std::string WithoutDates(const std::string& text) {
        return With(With(text, "LoginDateTime", ""), "EndSessionDateTime", "");
    }
};

TEST_F(Save, EveryElementComesBackAfterARestart) {
    ArrangeLateGame();
    // A lambda rather than a stored array, so that the same five totals can be read afresh after
    // the restart.
    const auto strength = [] {
        return std::array{Totals().GetTotalHP(), Totals().GetTotalSwordPower(), Totals().GetTotalBowSpeed(),
                          Totals().GetTotalDefence(), Totals().GetTotalCriticalDamage()};
    };
    const auto strengthBefore = strength();
    const int expToLevel = ThePlayer().playerExpToLevel;
    // Saved in the future, so that no timer catches up.
    ThePlayer().sessionTime = 3600;
    SaveNow();
    const std::string saved = *Files::Read(SavePath());
    EXPECT_TRUE(PassesXmllint());

    // Collects one element name a line and skips a repeat of the last, so three Talent lines in a
    // row add " Talent" once. The pattern wants a space after the name, which leaves out closing
    // tags and elements without attributes.
    std::string order;
    for (const std::string& line : Split(saved, '\n'))
        if (std::smatch kind;
            std::regex_search(line, kind, std::regex("<(\\w+) ")) && !order.ends_with(" " + kind.str(1)))
            order += " " + kind.str(1);
    EXPECT_EQ(order,
              " Main RuntimeCustomVar VillageData VillageBuilding Daily_IAP GlobalMainQuests GlobalMainQuest DailyTask"
              " Achievement SecretPlace Talent Character BagData Bag_WEAPONS Bag_ARMOR Bag_CONSUMABLE Bag_RESOURCES"
              " Bag_OTHER EquipSlot Level ActiveEvent Event_Gladiator BlackMarketData BlackMarketSlot_MAIN");

    Reopen();
    EXPECT_EQ(WithoutDates(WriteSave()), WithoutDates(saved));
    EXPECT_EQ(strength(), strengthBefore) << "perks, talents and worn items count once each";
    EXPECT_EQ(ThePlayer().playerExpToLevel, expToLevel);
}

TEST_F(Save, IsWrittenInTheDocumentedForms) {
    TheBag().AddItemInBag(Item("resourceWood"), 12, -1);
    // Markup characters, Cyrillic, a control character and a byte that is not valid UTF-8. XML
    // cannot carry the last two, so the name is expected back without them.
    VillageEngine::Instance()->villageName = "<Дол> & \"Co\"\x01\xff";
    SaveNow();
    EXPECT_TRUE(PassesXmllint());
    // Each part has to occur as one unbroken piece, which fixes the spelling and order of the
    // attributes as well as their values.
    for (
        const char* part :
        {R"(PlayerLevel="1" PlayerExp="0" ActiveCharacter="Arthur" Energy="50" TimeToNewEvents="0" BoosterHealth="False")",
         R"(LoginDateTime="03/01/2027 12:00:00")",
         R"(Ident="alchemy" BuildingLevel="-1" BuildingUpgradesCount="2" BuildingUpgrade_0_ident="epic_merge" BuildingUpgrade_0_complete="False")",
         R"(<Bag_RESOURCES Item="resourceWood" Grade="0" Count="12" />)",
         R"(<BlackMarketSlot_MAIN Index="0" Item="" Count="0" Grade="0" Buyed="False" />)"})
        EXPECT_THAT(*Files::Read(SavePath()), HasSubstr(part));

    Reopen();
    EXPECT_EQ(VillageEngine::Instance()->villageName, "<Дол> & \"Co\"");
}

TEST_F(Save, AnInvalidFileChangesNothingAndIsKeptByteForByte) {
    ArrangeLateGame();
    const std::string good = WriteSave();
    Reopen();
    // The reference for a refused load: the state afterwards must still produce this text.
    const std::string newPlayer = WriteSave();

    std::vector<std::string> broken{"", good.substr(0, good.size() / 2), "<Other/>",
                                    ReplaceAll(good, "Buyed=", "Sold=")};
    // The space put before the name makes it match a whole attribute; a bare Gold would also be
    // found at the end of AncientGold.
    for (auto [attribute, value] : {std::pair{"PlayerLevel", "0"},
                                    {"PlayerLevel", "9999"},
                                    {"ActiveCharacter", "Nobody"},
                                    {"Energy", "many"},
                                    {"Gold", "99999999999"},
                                    {"LoginDateTime", "yesterday"},
                                    {"RefreshTimeMAIN", "NaN"},
                                    {"CurrActiveQuest", "-1"},
                                    {"CompleteSteps", "99"},
                                    {"Grade", "5"},
                                    {"Item", "nothing"},
                                    {"BuildingLevel", "9"},
                                    {"Category", "9_9"},
                                    {"GladiatorEnemyIndex", "13"}})
        broken.push_back(With(good, std::string(" ") + attribute, value));
    // With changes only the first Level, so these two name their target by its full text. They
    // depend on what ArrangeLateGame sets up: if the pattern no longer occurs, the text stays
    // valid and Load succeeds.
    broken.push_back(ReplaceAll(good, R"(Ident="Health" Level="3")", R"(Ident="Health" Level="11")"));
    broken.push_back(ReplaceAll(good, R"(Level="31")", R"(Level="2000000000")"));

    for (const std::string& text : broken) {
        // The loop binds by reference, so this difference is the index in the vector: 4 stands for
        // the text with PlayerLevel 0.
        SCOPED_TRACE(&text - broken.data());
        Files::Replace(SavePath(), text);
        EXPECT_FALSE(Load());
        ASSERT_TRUE(WriteSave() == newPlayer);
        SaveNow();
    }
    // A multiset, because the directory is listed in no particular order and each of the 20 texts
    // must be kept exactly once.
    std::multiset<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(Files::DataFolder()))
        if (file.path().filename().string().starts_with("m.assets.invalid-")) kept.insert(*Files::Read(file));
    EXPECT_TRUE(kept == std::multiset(broken.begin(), broken.end()));
}

TEST_F(Save, WhatAnotherVersionWroteIsPassedOver) {
    // Unknown names are skipped together with their values, so the "?" of an unknown talent does
    // no harm. Energy is absent and keeps the new player's 50, while the unknown item leaves its
    // slot empty but still marked as bought.
    Files::Replace(SavePath(), R"(<GameData>
        <Pets Count="3"/> <Talent Ident="Flying" Level="?"/> <VillageBuilding Ident="harbour"/> <DailyTask Ident="fish"/>
        <ActiveEvent Name="Regatta"/> <BlackMarketSlot_MAIN Index="1" Item="oar" Count="1" Grade="0" Buyed="tRUE"/>
        <BagData Gold="70" Diamonds="2" AncientGold="0" Pearls="5"/> </GameData>)");
    ASSERT_TRUE(Load());
    EXPECT_EQ(TheBag().gold, 70);
    EXPECT_EQ(ThePlayer().energy, 50);
    EXPECT_FALSE(BD::Instance()->blackMarketSlotsMAIN[1].currItem);
    EXPECT_TRUE(BD::Instance()->blackMarketSlotsMAIN[1].buyed);
}

TEST_F(Save, AFailedWriteIsReportedAndLeavesTheOldFile) {
    SaveNow();
    const auto old = Files::Read(SavePath());
    // Every write to /dev/full fails for lack of space. The save is written under the name with
    // ".new" first, so the link makes that step fail before the real file is touched.
    std::filesystem::create_symlink("/dev/full", SavePath().string() + ".new");
    TheBag().gold = 5;
    SaveNow();
    EXPECT_THROW(FailOnLoggedError(), Failure);
    EXPECT_EQ(Files::Read(SavePath()), old);
}

TEST_F(Save, AProcessKilledWhileSavingLeavesAFileThatLoads) {
    for (int round = 0; round < 20; ++round) {
        // With the old file gone, a file at this path can only come from this round's child.
        Files::Remove(SavePath());
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop and it never leaves it, so it cannot run on into the
        // rest of the test. Gold and diamonds rise together before each save.
        for (; saver == 0; SaveNow()) TheBag().diamonds = ++TheBag().gold;

        while (!Files::Exists(SavePath()) && waitpid(saver, nullptr, WNOHANG) == 0) std::this_thread::sleep_for(1ms);
        // The delay grows from 0 to about 13.9 ms over the rounds, so the kill falls at different
        // points of a save.
        std::this_thread::sleep_for(733us * round);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // The child's changes stay in its own memory, so the parent still has the gold from which
        // the child began counting. A whole save therefore holds more, with equal diamonds.
        const int goldBefore = TheBag().gold;
        ASSERT_TRUE(Load()) << "round " << round;
        EXPECT_GT(TheBag().gold, goldBefore);
        EXPECT_EQ(TheBag().diamonds, TheBag().gold);
    }
}

}  // namespace
}  // namespace merinth
