/*
 * Checks what time does to a player's state, and how experience, gold and quests are counted. A
 * span away, whether the game was closed or out of focus, is turned into energy, tokens, shorter
 * timers and new daily limits. Some tests call the catch-up directly with made-up dates; others
 * save and reopen the session or lose its focus, and allow a few seconds for the play in between.
 */
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quests.h"
#include "state/player/catch_up.h"
#include "state/save/save_format.h"
#include "state/save/save_game_module.h"
#include "support/loopback_server.h"
#include "support/state_test.h"

namespace merinth {
namespace {

using namespace std::chrono;

TEST(CatchUp, EnergyReturnsOnePointPerSixMinutesUpToTheMaximum) {
    struct Case {
        int energy, minutesAway, expected;
    };
    // Whole six-minute steps count: 5 minutes give nothing, 20 give 3. Ten hours would give 100
    // but stop at 50, while 70, already past the maximum, is neither raised nor cut.
    for (auto [energy, away, expected] : {Case{10, 5, 10}, {10, 20, 13}, {49, 600, 50}, {70, 600, 70}})
        EXPECT_EQ(EnergyAfter(energy, /*maximum=*/50, away * 60), expected) << away << " min";
}

TEST(GameClock, TakesTheDateHeaderOrElseTheDevice) {
    for (const std::string header : {"Date: Tue, 02 Mar 2027 10:00:00 GMT", "Date: soon", "Server: none"}) {
        LoopbackServer server({.headers = {header}});
        Session session({.game = {.platform = {.dateUrl = server.Url()}}});
        session.UntilVisible("GDPR");
        const bool isReadable = header.ends_with("GMT");
        EXPECT_EQ(Provider::Instance()->timeIsOnline, isReadable) << header;
        // The header says 2 March and the device 1 March, so the day shows which clock was taken.
        EXPECT_EQ(floor<days>(Provider::Instance()->currDate), sys_days(2027y / March / (isReadable ? 2 : 1)))
            << header;
    }
}

TEST(StoredSettings, AFirstStartChoosesByTheProcessorAndOddValuesFallBack) {
    struct Case {
        int cores, resolution, frameRate, quality;
    };
    for (auto [cores, resolution, frameRate, quality] : {Case{6, 7, 30, 0}, {8, 8, 40, 1}}) {
        SCOPED_TRACE(cores);
        Session session({.game = {.platform = {.cores = cores}}});
        session.Wait(0.5f);
        EXPECT_EQ(std::tuple(Settings::GetInt("MobileResolution"), Settings::GetInt("FPS"),
                             Settings::GetInt("GRAPHIC_LEVEL")),
                  std::tuple(resolution, frameRate, quality));
        EXPECT_FLOAT_EQ(SystemOf<Graphics>().resolutionScale, resolution / 10.f);
        EXPECT_EQ(Platform::Current().frameRateCap, frameRate);
        EXPECT_EQ(static_cast<int>(SystemOf<Graphics>().quality), quality);

        // Both are odd values. The frame rate falls back to 30, even where the first start chose
        // 40, while the quality ends up as the first start had it.
        Settings::SetInt("FPS", 45);
        Settings::SetInt("GRAPHIC_LEVEL", 7);
        Common::ApplyStoredSettings();
        EXPECT_EQ(Platform::Current().frameRateCap, 30);
        EXPECT_EQ(static_cast<int>(SystemOf<Graphics>().quality), quality);
    }
}

using PlayerState = StateTest;

TEST_F(PlayerState, TimeTextsCutTheSecondsAndShowNoDays) {
    for (auto [seconds, clock] : {std::pair{3725.9f, "1:02:05"}, {59.99f, "0:00:59"}, {36000.f, "10:00:00"}})
        EXPECT_EQ(Common::GetTimeString(seconds), clock);
    // A day, an hour, a minute and a second: 86400 + 3600 + 60 + 1. Both texts drop the day
    // instead of counting 25 hours, and they differ in padding the minutes.
    const float dayHourAndMinute = 90061;
    EXPECT_EQ(Common::GetTimeStringWithText(dayHourAndMinute), "1 h 01 min");
    EXPECT_EQ((ActiveEvent{.timeToClose = dayHourAndMinute}.GetLeftTimeText()), "1 h 1 min");
    for (auto [difficulty, name] : {std::pair{Difficult::Medium, "Medium"}, {Difficult::Epic, "Hard"}})
        EXPECT_EQ(Common::GetDifficultName(difficulty), name);
}

TEST_F(PlayerState, TimersCatchUpWithTheTimeTheGameWasClosed) {
    ThePlayer().energy = 10;
    ThePlayer().blackMarketRefreshTimeMAIN = 5000;
    ThePlayer().timeToNewEvents = 100;
    ThePlayer().activeEvents = {{BD::Instance()->contractsEventsLevel.front(), 2000}};
    // The time away is counted from this save. Reopening 1200 s later gives 3 points of energy at
    // 360 s each and takes 1200 off the timers; the one at 100 stops at zero.
    SaveGameModule::Instance()->SaveGame();
    Reopen(1200);
    EXPECT_EQ(ThePlayer().energy, 13);
    EXPECT_NEAR(ThePlayer().blackMarketRefreshTimeMAIN, 3800, 3);
    EXPECT_NEAR(ThePlayer().activeEvents.at(0).timeToClose, 800, 3);
    EXPECT_EQ(ThePlayer().timeToNewEvents, 0);
}

TEST_F(PlayerState, ArenaTokensReturnWhileTheGameIsClosed) {
    struct Case {
        int tokens;
        float timer;
        seconds away;
        int expectedTokens;
        float expectedTimer;
    };
    Provider& player = ThePlayer();
    // In the first case one token comes after 1000 s and another 21600 s later; the 7400 s left
    // over add nothing, since two is the most, and the timer stands at its full 21600. In the
    // last, 600 s of the next wait have passed, leaving 21000.
    for (const Case& given : {Case{0, 1000, 30000s, 2, 21600}, {1, 5000, 3000s, 1, 2000}, {0, 1000, 1600s, 1, 21000}}) {
        player.gladiatorAttackTokens = given.tokens;
        player.timeToGladiatorTokenRestore = given.timer;
        // The first date is the present one, which keeps the daily limits out of this test.
        CatchUpSinceSave(player, player.currDate, player.currDate - given.away);
        EXPECT_EQ(player.gladiatorAttackTokens, given.expectedTokens);
        EXPECT_EQ(player.timeToGladiatorTokenRestore, given.expectedTimer);
    }
}

TEST_F(PlayerState, DailyLimitsStartAgainOnAnotherDate) {
    // Ten minutes before midnight, so 5 minutes later is the same date and 20 minutes later
    // another.
    const DateTime lastLogin = sys_days(2027y / March / 1) + 23h + 50min;
    struct Case {
        minutes away;
        int reward;
        bool isNewDay;
        int expectedReward;
    };
    Provider& player = ThePlayer();
    DailyTask& task = Achievements::Instance()->dailyTasks.front();
    // 365 days on is 29 February 2028, again the 60th day of its year, and 366 days on is 1 March
    // again; both must count as new dates. A clock set back two days must not. On a new date a
    // reward number of 7 starts over at 0, and 3 stays.
    for (const Case& given : {Case{5min, 7, false, 7},
                              {20min, 7, true, 0},
                              {20min, 3, true, 3},
                              {days(365), 3, true, 3},
                              {days(366), 3, true, 3},
                              {-days(2), 7, false, 7}}) {
        SCOPED_TRACE(given.away.count());
        player.dailyEnergy = 0;
        player.dailyRewardGet = task.getReward = true;
        player.dailyRewardNumber = given.reward;
        player.currDate = lastLogin + given.away;
        CatchUpSinceSave(player, lastLogin, lastLogin);
        EXPECT_EQ(player.dailyEnergy, given.isNewDay ? 5 : 0);
        EXPECT_NE(player.dailyRewardGet, given.isNewDay);
        EXPECT_NE(task.getReward, given.isNewDay);
        EXPECT_EQ(player.dailyRewardNumber, given.expectedReward);
    }
}

TEST_F(PlayerState, FocusCatchesUpOnlyAfterItWasLost) {
    AddContent("<scene name='Elsewhere'/>");
    LoadScene("Elsewhere");
    Provider& player = ThePlayer();
    player.energy = 10;
    player.blackMarketRefreshTimeMAIN = 5000;
    player.RecalculateAllTimersAfterGameInFocus();
    EXPECT_EQ(player.energy, 10);

    // 1500 s make four whole points of 360 s; the 60 s over do not count yet.
    Play("focus off\nwait 1500\nfocus on\nwait 0.5");
    EXPECT_EQ(player.energy, 14);
    EXPECT_NEAR(player.blackMarketRefreshTimeMAIN, 3500, 3);
}

TEST_F(PlayerState, APointOfEnergyReturnsInPlayAndIsSaved) {
    Provider& player = ThePlayer();
    player.SetGameStarted();
    player.timeToEnergyRestore = 1;
    Wait(2);
    EXPECT_EQ(player.timeToEnergyRestore, 1) << "the countdown stands still at the maximum";
    player.RemoveEnergy(2);
    Wait(2);
    // Two points were taken and one has come back. The leading space keeps out attributes whose
    // longer name ends in Energy.
    EXPECT_THAT(Files::Read(SavePath()).value_or(""), testing::HasSubstr(R"( Energy="49")"));
}

TEST_F(PlayerState, OneGainCanRaiseSeveralLevelsButNotPassTheLast) {
    Common::Instance()->expToPlayerLevel = {10, 20, 30, 40};
    Provider& player = ThePlayer();
    // 35 pays 10 for level 2 and 20 for level 3, and 5 remain. The 25 that follow make it 30, just
    // enough for level 4, the last, where another 1000 are dropped.
    player.AddPlayerExp(35);
    EXPECT_EQ(std::tuple(player.playerLevel, player.playerExp, player._levelUpIncrease), std::tuple(3, 5, 2));
    player.AddPlayerExp(25);
    player.AddPlayerExp(1000);
    EXPECT_EQ(std::tuple(player.playerLevel, player.playerExp), std::tuple(4, 0));
}

TEST_F(PlayerState, ARepeatedLevelPaysOnlyAShareOfItsGold) {
    LevelBD& level = *ThePlayer().targetLevel;
    level.easyGoldReward = level.mediumGoldReward = level.hardGoldReward = 420;
    level.easyComplete = level.hardComplete = true;
    struct Case {
        Difficult difficulty;
        bool isBoss;
        int gold;
    };
    using enum Difficult;
    // Repeats pay 420 / 6 for easy and 420 / 7 for hard; on a boss level easy pays 420 / 12 and
    // epic 420 / 15. Epic counts as repeated through hardComplete. Medium was not completed and
    // pays in full.
    for (auto [difficulty, isBoss, gold] :
         {Case{Easy, false, 70}, {Easy, true, 35}, {Medium, true, 420}, {Hard, false, 60}, {Epic, true, 28}}) {
        level.isBossLevel = isBoss;
        const LevelBD::Reward reward = level.RewardFor(difficulty);
        EXPECT_EQ(reward.gold, gold);
        EXPECT_EQ(reward.exp == 0 && reward.diamonds == 0 && reward.items.empty(), gold != 420);
    }
}

TEST_F(PlayerState, OnlyTheCurrentQuestAdvancesAndOneAlreadyMetStartsComplete) {
    using enum GlobalMainQuest::QuestType;
    Play("tap GDPR/ButtonConfirm\nwait 1");
    GlobalMainQuests& chain = *GlobalMainQuests::Instance();
    chain.questsList = {{.questType = KillEnemy, .targetEnemy = "raider"},
                        {.questType = CompleteGameLevel, .targetGameLevel = "0"},
                        {.questType = SpendGold, .targetProgress = 50}};
    ThePlayer().targetLevel->easyComplete = true;
    // Spent while the first quest is current, this must not count for the third, which later reads
    // 70 and not 120.
    TheBag().RemoveGold(50);
    GlobalMainQuests::AddQuestProgress_KillEnemy("archer");
    EXPECT_FALSE(chain.GetCurrentQuest()->QuestIsComplete());
    GlobalMainQuests::AddQuestProgress_KillEnemy("raider");
    EXPECT_TRUE(chain.GetCurrentQuest()->QuestIsComplete());

    // The second quest was met by easyComplete before its turn, so it is complete on arrival.
    chain.CompleteCurrentQuest();
    EXPECT_TRUE(chain.GetCurrentQuest()->QuestIsComplete());
    EXPECT_EQ(chain.GetCurrentQuest()->GetQuestDescr(), "Level 1 [Difficulty: Easy]");
    chain.CompleteCurrentQuest();
    TheBag().RemoveGold(70);
    EXPECT_EQ(chain.GetCurrentQuest()->GetQuestProgressText(true), "70 / 50");
    chain.CompleteCurrentQuest();
    EXPECT_EQ(chain.GetCurrentQuest(), nullptr);
}

}  // namespace
}  // namespace merinth
