/*
 * Starts the game under different conditions and checks where the start leads and what is reported
 * on the way. The remote settings test builds a session for each case, because the server
 * addresses have to be known before the game starts. The Startup tests restart one game on the
 * same data folder, so that what one start has stored decides what the next one does.
 */
#include "engine/platform/settings.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "state/startup/start_scene.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "toolkit/analytics/level_finish_event.h"

namespace merinth {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(RemoteSettings, DecideWhetherAndWhenTheStartGoesOn) {
    enum Outcome { AtOnce, AfterGivingUp, UpdateNotice };
    struct Case {
        const char* name;
        LoopbackServer::Reply reply;
        Outcome outcome;
        // The value expected when the reply brings no counter of its own.
        int interstitialCounter = -1;
    };
    // The version list 0.9|1.0.0 lets the first case go on, while the same list with a space at
    // its end leads to the update notice.
    for (const auto& [name, reply, outcome, interstitialCounter] : {
             Case{"match", {"Standalone:0.1~\nmy Standalone:0.9|1.0.0~Interstitial Counter:3"}, AtOnce, 3},
             {"mismatch", {"Standalone:0.9|1.0.0 "}, UpdateNotice},
             {"another store", {"Google Play:1.0.0"}, UpdateNotice},
             {"error", {.status = 500}, AtOnce},
             {"silence", {.isSilent = true}, AfterGivingUp},
             {"malformed", {"Standalone:1.0.0~App Review Style:x"}, AfterGivingUp},
         }) {
        SCOPED_TRACE(name);
        // Declared before the session, so both servers outlive it and can still take its requests
        // while it closes.
        LoopbackServer server(reply), dateServer({.headers = {"Date: Tue, 02 Mar 2027 10:00:00 GMT"}});
        Session session({.game = {.platform = {.dataUrl = server.Url(), .dateUrl = dateServer.Url()}}});
        if (reply.status != 200) session.AllowError("Error load game data");
        session.UntilVisible(outcome == UpdateNotice ? "NewVersionInformer" : "GDPR");

        // Comparing two truth values checks both directions: giving up must take more than 8
        // seconds, and the other outcomes must not.
        EXPECT_EQ(Time::Now() > 8, outcome == AfterGivingUp);
        EXPECT_EQ(FindNode("LoadingBar/Frame").Get<Image>()->color.r == 0, outcome == AfterGivingUp);
        // The date is asked for only when the start goes on, and then once.
        EXPECT_EQ(dateServer.Requests(), outcome == UpdateNotice ? 0 : 1);
        EXPECT_EQ(Provider::Instance()->interstitialCounter, interstitialCounter);
    }
}

class Startup : public GameTest {
protected:
    // A file that does not exist yet counts as no reports.
    static std::string Reports() { return Files::Read(Files::DataFolder() / "analytics.jsonl").value_or(""); }
    void RestartAfterConsent() {
        Settings::SetInt("GDPR", 1);
        Restart();
        UntilVisible("LoadingBar");
    }
};

TEST_F(Startup, ANewPlayerIsAskedForConsentBeforeAnythingIsReported) {
    Wait(1.7f);
    EXPECT_TRUE(IsVisible(FindNode("GDPR"))) << "offline, there is no extra wait";
    // The panel waits for the player however long that takes, and nothing may be reported
    // meanwhile.
    Wait(10);
    EXPECT_FALSE(IsVisible(FindNode("LoadingBar")));
    EXPECT_EQ(Reports(), "");

    Tap("GDPR/ButtonConfirm");
    UntilScene("Level1");
    EXPECT_TRUE(Provider::Instance()->gameStarted);
    EXPECT_THAT(Reports(), HasSubstr("Game_First_Open"));

    Restart();
    Wait(4);
    EXPECT_THAT(Reports(), HasSubstr(R"("Game_Open","parameters":{"open_number":2})"));
}

TEST_F(Startup, ALevelEndedByClosingTheGameIsReportedOnce) {
    // Stored but not sent: together with the running mark, this is what a game closed in mid-level
    // leaves for the next start to report.
    LevelFinishEvent{.level_name = "level3", .result = "game_closed", .time = 12}.Store();
    LevelFinishEvent::SetLevelRunning(true);
    RestartAfterConsent();
    Wait(1);
    EXPECT_THAT(Reports(), HasSubstr(R"("result":"game_closed","time":12,"progress":0,"continue":0})"));

    // Without the old reports, a level_finish found after the second restart could only be a
    // repeat.
    Files::Remove(Files::DataFolder() / "analytics.jsonl");
    RestartAfterConsent();
    Wait(1);
    EXPECT_THAT(Reports(), Not(HasSubstr("level_finish")));
}

TEST_F(Startup, ASaveLeadsToTheHubAndAnInvalidOneAlsoToANotice) {
    UntilVisible("GDPR");
    SaveGameModule::Instance()->SaveGame();
    RestartAfterConsent();
    EXPECT_EQ(StartScene::Instance()->loadScene, "Hub");
    EXPECT_FALSE(IsVisible(FindNode("InvalidSave")));

    // Has to come before the restart, which logs an error about the cut-off file.
    AllowError("m.assets");
    Files::Replace(Files::DataFolder() / "m.assets", "<GameData");
    RestartAfterConsent();
    EXPECT_EQ(StartScene::Instance()->loadScene, "Hub");
    EXPECT_TRUE(IsVisible(FindNode("InvalidSave")));
}

}  // namespace
}  // namespace merinth
