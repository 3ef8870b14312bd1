/*
 * Plays short scripts as a player would and checks which analytics events and profile attributes
 * end up in analytics.jsonl. One table holds the cases: a script, the reports it must cause and,
 * where a script alone is not enough, a C++ step with a second script after it. Each case runs in
 * a session of its own. Its urgent reports are looked for first, then the buffer is sent and all
 * of its reports are looked for.
 */
#include "combat/hero/player.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "playtest/lookup.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {
namespace {

// Both beginnings switch ShowAds off, and the reports of the ad buttons are expected all the same.
// The scroll case includes veteran.play by itself and so leaves that setting alone.
constexpr const char* kHub = "include tests/support/veteran.play\nset AdsManager.ShowAds false\n";
// Goes on into Level3 and picks a start skill, so that the steps added by a case begin in a
// running level.
constexpr const char* kLevel =
    "include tests/support/veteran.play\nset AdsManager.ShowAds false\nscene Level3\nwait 1\n"
    "call UI.SelectStartSkill 0\n";

// Reads the file anew on each call, so a later call also sees what was sent in between. A missing
// file gives an empty list, since blank lines are not parsed.
std::vector<Json> Reports() {
    std::vector<Json> reports;
    const std::string file = Files::Read(Files::DataFolder() / "analytics.jsonl").value_or("");
    for (const std::string& line : Split(Trim(file), '\n'))
        if (!line.empty()) reports.push_back(ParseJson(line));
    return reports;
}

/// An event with these parameters, or a profile attribute with these members ("set" or "add").
bool WasReported(const std::string& name, const Json& expected) {
    // One matching report is enough, and it may hold more than was asked for:
    // {"level_name":"level3","result":"lose"} matches a level_finish that also has a time. An
    // empty expectation is stricter, as the report must then have no parameters at all.
    return std::ranges::any_of(Reports(), [&](const Json& report) {
        if (report.value("event", report.value("attribute", "")) != name) return false;
        if (expected.empty()) return !report.contains("parameters");
        // Events keep their values under "parameters", whereas a profile attribute has "set" or
        // "add" at the top level of the report.
        const Json& fields = report.contains("parameters") ? report["parameters"] : report;
        return std::ranges::all_of(expected.items(), [&](const auto& member) {
            return fields.contains(member.key()) && fields[member.key()] == member.value();
        });
    });
}

// Needs a level that is already running, because the obelisk is placed where the hero stands at
// that moment.
void PutObeliskUnderTheHero(std::string_view kind) {
    Instantiate(Template(kind), Player::Instance()->Position(), kNoRotation);
}

// The app-open events, a level left by closing the game and the revenue of an advertisement are proved in
// startup_test.cpp and services_test.cpp.
TEST(AnalyticsCatalogue, EachEventComesFromWhatThePlayerDoesWithItsParameters) {
    struct Report {
        const char* name;
        // The default stands for an event without parameters, and WasReported then rejects one
        // that has some.
        const char* parameters = "{}";
        // Reported at once, without waiting for the next dispatch.
        bool now = false;
    };
    // The order is steps, arrange, then. The last script is played only if arrange is given, so a
    // case that sets it alone would skip it without notice.
    struct Case {
        std::string steps;
        std::vector<Report> reports;
        std::function<void()> arrange = {};
        std::string then = "";
    };
    // As std::string, so that the cases can append their own steps with +; two character pointers
    // cannot be added.
    const std::string level = kLevel;
    const std::string hub = kHub;
    // Quests are counted from 0 in the scripts and from 1 in the reports: currActiveQuest 1 gives
    // quest_number "2", and 59 gives "60". Texts such as "Arthur (Lv. 1)" contain a bracket
    // followed by a quote, which would end a plain raw string, hence the j in their delimiters.
    // Progress, gold and counters are set directly where a button needs them, so that a case takes
    // a few taps instead of a long game.
    const Case cases[] = {
        {"boot\nwait 1",
         {{"level_start_first", R"({"level_name":"level1"})"},
          {"level_start",
           R"({"level_number":1,"level_name":"level1","level_count":1,"level_diff":"easy","level_loop":0,
               "level_random":0,"level_type":"campaign"})",
           true},
          {"Curr Hero", R"j({"set":"Arthur (Lv. 1)"})j"},
          {"Global Quests Complete", R"({"set":0})"},
          {"Max Game Level", R"({"set":"level1"})"},
          {"Levels played", R"({"add":1})"}}},
        {"include tests/support/veteran.play\ntap ButtonPLAY\ntap Maps/1_1/4\ntap PreStart/Back/ButtonSTART\n"
         "until scene Level5\nwait 1",
         {{"level_start_level5"}}},
        {level + "call Level.GameLevelComplete\ncall LevelCompleteWindow.ButtonBonusReward false",
         {{"level_finish",
           R"({"level_name":"level3","level_count":1,"level_diff":"easy","level_type":"campaign","result":"win",
               "continue":0})",
           true},
          {"Get_End_Level_Bonus_x2"}}},
        {level + "call Level.GameLevelComplete\ncall LevelCompleteWindow.ButtonBonusReward true",
         {{"Get_End_Level_Bonus_x3"}}},
        {level + "call Player.Death lose", {{"level_finish", R"({"level_name":"level3","result":"lose"})", true}}},
        {level + "tap ButtonPause\ntap ButtonLeave",
         {{"level_finish", R"({"level_name":"level3","result":"leave"})", true}}},
        {"include tests/support/veteran.play\nscene Level55\nwait 1\ncall UI.SelectStartSkill 0\n"
         "call Level.GameLevelComplete\ntap RESULT/ButtonContinue\nwait 1",
         {{"game_complete", R"({"level_name":"Level55"})", true}}},
        {level + "set Provider.dailyLevelRoulette 3\ncall LevelRouletteWindow.ShowWindow\n"
                 "call LevelRouletteWindow.SwitchRoulette\ntap ButtonSPIN",
         {{"Spin_Level_Roulette_For_Ad"}}},
        {level,
         {{"Get_Obelisk_Power_For_Ad"}},
         [] { PutObeliskUnderTheHero("ObeliskAttack"); },
         "tap ATTACK/Ads/ButtonWatch"},
        {level,
         {{"Get_Obelisk_RecoverAstral_For_Ad"}},
         [] { PutObeliskUnderTheHero("ObeliskShield"); },
         "tap RECOVER_ASTRAL/Ads/ButtonWatch"},
        {hub + "set GlobalMainQuests.currActiveQuest 1\nset GlobalMainQuests.questsList.1.currProgress 100\n"
               "tap ButtonQuests\ntap ButtonComplete",
         {{"global_main_quests_progress", R"({"quest_number":"2"})", true},
          {"Global Quests Complete", R"({"set":2})"}}},
        {hub + "set GlobalMainQuests.currActiveQuest 59\nset GlobalMainQuests.questsList.59.currProgress 100000\n"
               "tap ButtonQuests\ntap ButtonComplete",
         {{"global_main_quests_full_complete", R"({"quest_number":"60"})", true}}},
        {hub + "set Common.appReviewStyle 1\ntap ButtonGifts\ntap OfferRateMe/ButtonRate\n"
               "tap Prestart/Window/ButtonCONFIRM\nuntil visible ErrorPanel/Window/ButtonAgain\n"
               "tap ErrorPanel/Window/ButtonAgain\nwait 5",
         {{"rate_us_error_panel", R"({"click":"repeat_check"})", true},
          {"rate_us", R"({"show_reason":"from_gifts_screen","player_level":"1"})", true}}},
        {hub + "tap ButtonGifts\ntap OfferRateMe/ButtonRate\ntap ButtonStars\ntap Star4\ntap Button_Rate_Android\n"
               "wait 5",
         {{"rate_us", R"({"show_reason":"from_gifts_screen","rate_result":4})", true}}},
        {hub + "set Bag.gold 15000\ntap ButtonCharacters\ntap Roster/Lyra\ntap Buttons/ButtonBuy",
         {{"buy_character", R"({"character":"Lyra"})"}, {"Curr Hero", R"j({"set":"Lyra (Lv. 1)"})j"}}},
        {hub + "tap ButtonPLAY\ntap Content/1_2\ntap Maps/1_2/SecretZone",
         {{"click_map_secret_zone", R"({"zone_ident":"secret2"})"}}},
        {"include tests/support/veteran.play\ngive adSkipper 1\nset Provider.energy 0\ntap Counters/Energy/Button\n"
         "tap EnergyAd/ButtonBuy\ntap AD_SKIPPER/Window/ButtonConfirm",
         {{"use_ad_skip_scroll"}, {"restore_energy_for_ad"}}},
        {hub + "set AnotherGame.androidLink https://127.0.0.1/another\nset AnotherGame.GameName Riverwatch\n"
               "tap ButtonSettings\ntap Panel/AnotherGame",
         {{"Go To Another Game Android", R"({"Game":"Riverwatch"})"}}},
        {"include tests/support/trader.play\nset AdsManager.ShowAds false\ntap ButtonBlackMarket\ntap Slot0/ButtonBuy\n"
         "tap MARKET/Header/ButtonBack\ntap ButtonSHOP\ntap DiamondAds/ButtonBuy",
         {{"Get_Market_Item_For_Ad"}, {"get_daily_diamonds_for_ad"}}},
        {hub + "set Provider.dailyGiftOffer 0\nset Provider.playerLevel 1\ntap ButtonGifts\ntap Offer0/ButtonWatch",
         {{"Get_Daily_Offer_For_Ad"}}},
        {hub + "set Provider.dailyGiftOffer 0\nset Provider.playerLevel 1\ntap ButtonQuests\ntap Menu/ADS\n"
               "tap ButtonDailyGift\ntap EXTRA_QUESTS/Window/Offer0/ButtonWatch",
         {{"Get_Daily_Offer_For_Ad"}}},
        {hub + "set Achievements.achievements.1.currProgress 15\nset Settings.DAILY_SCREEN_DOUBLE_REWARD_BUTTON 3\n"
               "tap ButtonQuests\ntap Menu/ACHIEVEMENTS\ntap crates/ButtonBack/ButtonGet\ntap ButtonGetDouble",
         {{"Get_Daily_Section_Reward_For_Ad"}}},
        {hub + "set Bag.gold 2500\nset Settings.FREE_TALENT_UPGRADE_NUMBER 3\ntap ButtonTALENTS\n"
               "tap Window/ButtonUpgrade\ntap ButtonUPGRADE_AD",
         {{"Learn_Talent_For_Ad"}}},
    };
    for (const auto& [steps, reports, arrange, then] : cases) {
        // A failure is named after the first report, so every case needs at least one.
        SCOPED_TRACE(reports.front().name);
        Session session;
        Script(steps).Play(session);
        // Runs between the two scripts, because the objects it places need the level loaded by the
        // first and are used by the second.
        if (arrange) {
            arrange();
            Script(then).Play(session);
        }
        // Must come before SendBuffer: once the buffer is sent, a report that had merely been
        // waiting would look the same as one sent at once. Nothing is claimed here about reports
        // without the flag.
        for (const auto& [name, parameters, now] : reports) {
            if (now) {
                EXPECT_TRUE(WasReported(name, ParseJson(parameters))) << name << " at once";
            }
        }
        // Sends what is still waiting, so the test need not sit out the time to the next dispatch.
        CollectAnalytics::Instance()->service->SendBuffer();
        for (const auto& [name, parameters, now] : reports)
            EXPECT_TRUE(WasReported(name, ParseJson(parameters))) << name << " " << parameters;
        // This test has no fixture whose TearDown would check for logged errors, so each session
        // is asked here before it ends.
        session.FailOnLoggedError();
    }
}

}  // namespace
}  // namespace merinth
