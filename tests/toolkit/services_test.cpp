/*
 * Runs the ads, analytics and reminder services in a small test world and checks the rewards paid,
 * the state of time and the files left in the data folder. Begin loads the scene and then starts
 * ads and analytics by hand, so a test without it meets them not yet started. The ad tests share a
 * counter that the reward callback raises, and close a card through its buttons. The analytics and
 * reminder tests read back what was written, some of them over a restart.
 */
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/scene/types.h"
#include "support/world_test.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/consent.h"

namespace merinth {
namespace {

using testing::HasSubstr;
using enum CollectAnalytics::CollectType;

class Services : public WorldTest {
protected:
    Services() { AddContent("<scene name='Services'><node use='Services'/></scene>"); }

    // The scene comes first, because the Analytics node is looked up in the world that it builds.
    void Begin() {
        LoadScene("Services");
        AdsManager::Instance()->Initialize();
        The<CollectAnalytics>("Analytics").Initialize();
    }
    void Finish() {
        UntilVisible("AdCard/ButtonDone");
        Tap("AdCard/ButtonDone");
    }
    // A missing file reads as empty text, so a comparison with "" holds whether nothing was
    // written or no file was made.
    static std::string DataFile(const char* name) { return Files::Read(Files::DataFolder() / name).value_or(""); }
    // Events wait in a buffer, so it is sent before the file is read; otherwise an empty result
    // would prove nothing.
    static std::string Reports() {
        The<AnalyticsService>("Analytics").SendBuffer();
        return DataFile("analytics.jsonl");
    }
    static AdsManager& Ads() { return *AdsManager::Instance(); }

    int rewards = 0;
    AdsManager::Reward reward = [this] { ++rewards; };
};

TEST_F(Services, TheSecondAndFifthRewardsAreServedByInterstitials) {
    Begin();
    std::string served;
    for (int request = 1; request <= 5; ++request) {
        // Both formats must be ready before each request, so that the choice hangs on the
        // request's number and not on what happened to load first.
        Until("both formats", [] { return Ads().RewardedIsLoaded() && Ads().InterstitialIsLoaded(); });
        Ads().ShowRewarded(reward);
        // The format just shown is no longer loaded. If a rewarded ad is still ready, an
        // interstitial was served instead.
        served += Ads().RewardedIsLoaded() ? 'I' : 'R';
        Finish();
        EXPECT_EQ(rewards, request);
    }
    EXPECT_EQ(served, "RIRRI");

    Until("an interstitial", [] { return Ads().InterstitialIsLoaded(); });
    // Shown for its own sake an interstitial pays nothing, so the count stays at 5.
    Ads().ShowInterstitial(/*likeRewarded=*/false);
    Finish();
    EXPECT_EQ(rewards, 5);
}

TEST_F(Services, ACardThatHadToLoadPlaysByItselfHoldsTimeAndPaysNothingWhenClosedEarly) {
    Begin();
    Time::SetScale(0);
    Ads().ShowRewarded(reward);
    EXPECT_TRUE(Ads().loadingUI->IsActive());
    UntilVisible("AdCard/ButtonClose");
    // Time is set running under the open card. A second later the card must have put the scale
    // back to 0, and closing it must leave 1.
    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);

    Tap("AdCard/ButtonClose");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Ads().loadingUI->IsActive());
}

TEST_F(Services, WithoutTheServiceARequestTimesOutOrWhenSwitchedOffPaysAtOnce) {
    // Begin is left out on purpose: no ad can load, and the overlay has to give up by itself
    // without paying.
    LoadScene("Services");
    Ads().ShowRewarded(reward);
    Until("the overlay to go", [] { return !Ads().loadingUI->IsActive(); });
    EXPECT_EQ(rewards, 0);

    Ads().ShowAds = false;
    // No wait follows, so the reward has to be paid within the call.
    Ads().ShowInterstitialLikeRewarded(reward);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Services, OnlyAnImpressionWithAPriceIsReported) {
    Begin();
    AdListener& provider = *Ads().adsProvider;
    provider.OnAdImpression(AdFormat::Rewarded, {});
    EXPECT_EQ(Reports(), "");

    // The 500 given here is written as 0.5, and the network's name gains a prefix.
    provider.OnAdImpression(AdFormat::Rewarded, {false, 500, "Net", "id", "unit"});
    EXPECT_THAT(Reports(), HasSubstr(R"(0.5,"currency":"USD","network":"Mediation_Net","placement":"unit")"));
    EXPECT_THAT(Reports(), HasSubstr(R"("Watched Ads","add":1)"));
}

TEST_F(Services, ParametersAreEscapedAndAOnceEventIsRememberedOverARestart) {
    Begin();
    CollectAnalytics::Instance()->LogEvent("one", "name", "a\"b", false, Infinity);
    // This number is expected as the text "5", while the plain parameter of the next event stays a
    // bare 5.
    CollectAnalytics::Instance()->SendGlobalMainQuestsProgress(5);
    CollectAnalytics::Instance()->LogEvent("two", "z", 5, "a", "text", false, Once);
    // No buffer is sent by hand here: the restart itself must bring the waiting events to the
    // file.
    Restart();
    EXPECT_THAT(DataFile("analytics.jsonl"),
                testing::AllOf(HasSubstr(R"({"name":"a\"b"})"), HasSubstr(R"({"quest_number":"5"})"),
                               HasSubstr(R"({"z":5,"a":"text"})")));

    // With the old lines gone, an empty report shows that "two" was not logged again, and that the
    // memory of it lies outside this file.
    Files::Remove(Files::DataFolder() / "analytics.jsonl");
    Begin();
    CollectAnalytics::Instance()->LogEvent("two", true, Once);
    EXPECT_EQ(Reports(), "");
}

TEST_F(Services, TheAnalyticsFileKeepsItsNewestWholeLines) {
    Begin();
    // The hundred names alone take 690 bytes (10 of 6 and 90 of 7), so 500 bytes cannot hold them
    // all and the oldest must go.
    WriteField(The<AnalyticsService>("Analytics"), "maxFileBytes", "500");
    for (int i = 0; i < 100; ++i) CollectAnalytics::Instance()->LogEvent(fmt::format("event{}", i), true);

    const std::string reports = Reports();
    EXPECT_LE(reports.size(), 500u);
    EXPECT_THAT(reports, HasSubstr("event99"));
    // A line cut in the middle would not parse to an object.
    for (const std::string& line : Split(Trim(reports), '\n')) EXPECT_TRUE(ParseJson(line).is_object()) << line;
}

TEST_F(Services, RemindersWaitForConsentAndMoveOnWithEveryStart) {
    LoadScene("Services");
    Wait(2);
    EXPECT_EQ(DataFile("notifications.json"), "");

    Consent::Give();
    // Each pass starts the game a day later, and the second reminder moves on by a day too. The
    // count stays at 3, so old reminders are replaced and do not pile up.
    for (const char* due : {"2027-03-03T12:00", "2027-03-04T12:00"}) {
        Restart(/*secondsAway=*/24 * 3600);
        LoadScene("Services");
        Wait(2);
        const Json scheduled = ParseJson(DataFile("notifications.json"))["scheduled"];
        ASSERT_EQ(scheduled.size(), 3u);
        EXPECT_THAT(scheduled[1]["time"].get<std::string>(), HasSubstr(due));
        EXPECT_EQ(scheduled[1]["channel"], "reminders");
        EXPECT_EQ(scheduled[2]["title"], "Merinth");
        // The default of -1 tells a setting that was never stored from one stored as 0.
        EXPECT_EQ(Settings::GetInt("mobile_system_notifications", -1), 1);
    }
}

}  // namespace
}  // namespace merinth
