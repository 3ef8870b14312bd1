#include "combat/hero/player.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "playtest/lookup.h"
#include "playtest/script.h"
#include "support/world_test.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {
namespace {

constexpr const char* kHub = "include tests/support/veteran.play\nset AdsManager.ShowAds false\n";
constexpr const char* kLevel =
    "include tests/support/veteran.play\nset AdsManager.ShowAds false\nscene Level3\nwait 1\n"
    "call UI.SelectStartSkill 0\n";

std::vector<Json> Reports() {
    std::vector<Json> reports;
    const std::string file = Files::Read(Files::DataFolder() / "analytics.jsonl").value_or("");
    for (const std::string& line : Split(Trim(file), '\n'))
        if (!line.empty()) reports.push_back(ParseJson(line));
    return reports;
}

/// The first report of the event whose parameters hold all of `expected`, or none.
std::optional<Json> FindReport(const std::string& event, const Json& expected) {
    for (const Json& report : Reports()) {
        if (report.value("event", "") != event) continue;
        const Json parameters = report.value("parameters", Json::object());
        if (expected.empty() && parameters.empty()) return report;
        if (!expected.empty() && std::ranges::all_of(expected.items(), [&](const auto& member) {
                return parameters.contains(member.key()) && parameters[member.key()] == member.value();
            }))
            return report;
    }
    return std::nullopt;
}

void PutObeliskUnderTheHero(std::string_view kind) {
    Instantiate(Template(kind), Player::Instance()->Position(), kNoRotation);
}

// The app-open events and a level left by closing the game are proved in startup_test.cpp.
TEST(AnalyticsCatalogue, EachEventComesFromWhatThePlayerDoesWithItsParameters) {
    struct Case {
        const char* event;
        std::string steps;
        const char* parameters = "{}";
        // Reported at once, without waiting for the next dispatch.
        bool now = false;
        std::function<void()> arrange = {};
        std::string then = "";
    };
    const std::string level = kLevel;
    const std::string hub = kHub;
    const Case cases[] = {
        {"level_start_first", "boot\nwait 1", R"({"level_name":"level1"})"},
        {"level_start", "boot\nwait 1",
         R"({"level_number":1,"level_name":"level1","level_count":1,"level_diff":"easy","level_loop":0,
             "level_random":0,"level_type":"campaign"})",
         true},
        {"level_start_level5",
         "include tests/support/veteran.play\ntap ButtonPLAY\ntap Maps/1_1/4\ntap PreStart/Back/ButtonSTART\n"
         "until scene Level5\nwait 1"},
        {"level_finish", level + "call Level.GameLevelComplete",
         R"({"level_name":"level3","level_count":1,"level_diff":"easy","level_type":"campaign","result":"win",
             "continue":0})",
         true},
        {"level_finish", level + "call Player.Death lose", R"({"level_name":"level3","result":"lose"})", true},
        {"level_finish", level + "tap ButtonPause\ntap ButtonLeave", R"({"level_name":"level3","result":"leave"})",
         true},
        {"game_complete",
         "include tests/support/veteran.play\nscene Level55\nwait 1\ncall UI.SelectStartSkill 0\n"
         "call Level.GameLevelComplete\ntap RESULT/ButtonContinue\nwait 1",
         R"({"level_name":"Level55"})", true},
        {"global_main_quests_progress",
         hub + "set GlobalMainQuests.currActiveQuest 1\nset GlobalMainQuests.questsList.1.currProgress 100\n"
               "tap ButtonQuests\ntap ButtonComplete",
         R"({"quest_number":"2"})", true},
        {"global_main_quests_full_complete",
         hub + "set GlobalMainQuests.currActiveQuest 59\nset GlobalMainQuests.questsList.59.currProgress 100000\n"
               "tap ButtonQuests\ntap ButtonComplete",
         R"({"quest_number":"60"})", true},
        {"rate_us_error_panel",
         hub + "set Common.appReviewStyle 1\ntap ButtonGifts\ntap OfferRateMe/ButtonRate\n"
               "tap Prestart/Window/ButtonCONFIRM\nuntil visible ErrorPanel/Window/ButtonAgain\n"
               "tap ErrorPanel/Window/ButtonAgain",
         R"({"click":"repeat_check"})", true},
        {"rate_us",
         hub + "tap ButtonGifts\ntap OfferRateMe/ButtonRate\ntap ButtonStars\ntap Star4\ntap Button_Rate_Android\n"
               "wait 5",
         R"({"show_reason":"from_gifts_screen","rate_result":4})", true},
        {"rate_us",
         hub + "set Provider.playerLevel 6\ntap ButtonGifts\ntap OfferRateMe/ButtonRate\n"
               "tap Prestart/Window/ButtonCONFIRM\nwait 5",
         R"({"show_reason":"from_gifts_screen","player_level":"6"})", true},
        {"buy_character", hub + "set Bag.gold 15000\ntap ButtonCharacters\ntap Roster/Lyra\ntap Buttons/ButtonBuy",
         R"({"character":"Lyra"})"},
        {"click_map_secret_zone", hub + "tap ButtonPLAY\ntap Content/1_2\ntap Maps/1_2/SecretZone",
         R"({"zone_ident":"secret2"})"},
        {"use_ad_skip_scroll",
         "include tests/support/veteran.play\ngive adSkipper 1\nset Provider.energy 0\ntap Counters/Energy/Button\n"
         "tap EnergyAd/ButtonBuy\ntap AD_SKIPPER/Window/ButtonConfirm"},
        {"Go To Another Game Android",
         hub + "set AnotherGame.androidLink https://127.0.0.1/another\nset AnotherGame.GameName Riverwatch\n"
               "tap ButtonSettings\ntap SOCIAL/AnotherGame",
         R"({"Game":"Riverwatch"})"},
        {"Get_Market_Item_For_Ad",
         "include tests/support/trader.play\nset AdsManager.ShowAds false\ntap ButtonBlackMarket\ntap Slot0/ButtonBuy"},
        {"Get_Daily_Offer_For_Ad",
         hub + "set Provider.dailyGiftOffer 0\nset Provider.playerLevel 1\ntap ButtonGifts\ntap Offer0/ButtonWatch"},
        {"Get_Daily_Offer_For_Ad",
         hub + "set Provider.dailyGiftOffer 0\nset Provider.playerLevel 1\ntap ButtonQuests\ntap Menu/ADS\n"
               "tap ButtonDailyGift\ntap EXTRA_QUESTS/Window/Offer0/ButtonWatch"},
        {"restore_energy_for_ad", hub + "set Provider.energy 0\ntap Counters/Energy/Button\ntap EnergyAd/ButtonBuy"},
        {"Get_Daily_Section_Reward_For_Ad",
         hub + "set Achievements.achievements.1.currProgress 15\nset Settings.DAILY_SCREEN_DOUBLE_REWARD_BUTTON 3\n"
               "tap ButtonQuests\ntap Menu/ACHIEVEMENTS\ntap crates/ButtonBack/ButtonGet\ntap ButtonGetDouble"},
        {"get_daily_diamonds_for_ad",
         "include tests/support/trader.play\nset AdsManager.ShowAds false\ntap ButtonSHOP\ntap DiamondAds/ButtonBuy"},
        {"Learn_Talent_For_Ad", hub +
                                    "set Bag.gold 2500\nset Settings.FREE_TALENT_UPGRADE_NUMBER 3\ntap ButtonTALENTS\n"
                                    "tap Window/ButtonUpgrade\ntap ButtonUPGRADE_AD"},
        {"Get_End_Level_Bonus_x2",
         level + "call Level.GameLevelComplete\ncall LevelCompleteWindow.ButtonBonusReward false"},
        {"Get_End_Level_Bonus_x3",
         level + "call Level.GameLevelComplete\ncall LevelCompleteWindow.ButtonBonusReward true"},
        {"Spin_Level_Roulette_For_Ad", level +
                                           "set Provider.dailyLevelRoulette 3\ncall LevelRouletteWindow.ShowWindow\n"
                                           "call LevelRouletteWindow.SwitchRoulette\ntap ButtonSPIN"},
        {"Get_Obelisk_Power_For_Ad", level, "{}", false, [] { PutObeliskUnderTheHero("ObeliskAttack"); },
         "tap ATTACK/Ads/ButtonWatch"},
        {"Get_Obelisk_RecoverAstral_For_Ad", level, "{}", false, [] { PutObeliskUnderTheHero("ObeliskShield"); },
         "tap RECOVER_ASTRAL/Ads/ButtonWatch"},
    };
    for (const auto& [event, steps, parameters, now, arrange, then] : cases) {
        SCOPED_TRACE(event);
        Session session;
        Script(steps).Play(session);
        if (arrange) {
            arrange();
            Script(then).Play(session);
        }
        const Json expected = ParseJson(parameters);
        if (now) {
            EXPECT_TRUE(FindReport(event, expected)) << "at once: " << parameters;
        }
        CollectAnalytics::Instance()->service->SendBuffer();
        EXPECT_TRUE(FindReport(event, expected)) << parameters;
        session.FailOnLoggedError();
    }
}

}  // namespace
}  // namespace merinth
