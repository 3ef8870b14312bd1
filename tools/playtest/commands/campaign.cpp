#include "engine/core/text.h"
#include "playtest/bot/hub_bot.h"
#include "playtest/bot/level_bot.h"
#include "playtest/command.h"
#include "playtest/lookup.h"
#include "playtest/step.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"

namespace merinth {
namespace {

/// On Medium and Hard a lost try is followed by an event, so a stuck hero catches up over more tries.
constexpr int kMostTries = 5, kMostTriesWithEvents = 12;

/// How the bot plays; all but the first are there to show what the game asks of a player.
enum class Style { Usual, Thrifty, Still };

/// The records' names, act by act.
std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (const Ref<Node>& act : BD::Instance()->campaignsAkts)
        for (const Ref<Node>& level : act->Children()) names.push_back(level->name);
    return names;
}

/// Good until the next restart.
const LevelBD& Record(std::string_view name) {
    return *BD::Instance()->GetGameLevel(name);
}

class CampaignRun {
public:
    CampaignRun(Session& session, Style style) : session(session), hub(session), style(style) {}

    /// Every level not yet won on this difficulty, up to `last` if given. Stops at one that cannot be won.
    bool Play(Difficult difficulty, std::string_view last = {}) {
        for (const std::string& name : LevelNames()) {
            const bool isPuzzle = Record(name).levelType == LevelType::Bonus;
            if (!Record(name).IsComplete(isPuzzle ? Difficult::Medium : difficulty) && !Win(name, difficulty))
                return false;
            if (Record(name).LevelSceneName == last) break;
        }
        return true;
    }

private:
    bool Win(const std::string& name, Difficult difficulty) {
        const std::string scene = Record(name).LevelSceneName;
        const bool isBoss = Record(name).isBossLevel;
        if (style == Style::Still && isBoss)
            Report(scene + " still", difficulty, 1, Try(name, difficulty, /*dodges=*/false));

        LevelBot::Result result;
        int tries = 0;
        const bool catchesUp = style == Style::Usual && difficulty != Difficult::Easy;
        while (!result.isWon && !Record(name).IsComplete(difficulty) &&
               tries < (catchesUp ? kMostTriesWithEvents : kMostTries)) {
            if (tries > 0 && catchesUp) PlayEvent(difficulty);
            result = Try(name, difficulty, /*dodges=*/true);
            ++tries;
        }
        if (tries > 0) Report(scene, difficulty, tries, result);
        if (result.isWon && isBoss && style != Style::Thrifty) hub.Build();
        return result.isWon || tries == 0;
    }

    LevelBot::Result Try(const std::string& name, Difficult difficulty, bool dodges) {
        // A new player begins in the first level.
        if (SceneName() != Record(name).LevelSceneName) {
            if (style != Style::Thrifty) hub.Spend();
            hub.Start(name, difficulty);
        }
        return PlayToHub(dodges);
    }

    /// Between two tries a player grows stronger where the events pay.
    void PlayEvent(Difficult difficulty) {
        if (!hub.StartEvent(difficulty)) return;
        const std::string scene = SceneName();
        const LevelBot::Result result = PlayToHub(/*dodges=*/true);
        PrintLine(fmt::format("  event {} {} {:.0f} s", scene, result.isWon ? "won" : "lost", result.seconds));
    }

    /// Plays the loaded level and claims what greets the hero back in the hub.
    LevelBot::Result PlayToHub(bool dodges) {
        const LevelBot::Result result = LevelBot(session, dodges).Play();
        session.Tap("RESULT/ButtonContinue");
        session.Until("the hub is back", [&] {
            session.TapIfShown("AdCard/ButtonDone");
            return SceneName() == "Hub";
        });
        hub.Arrive();
        return result;
    }

    static void Report(const std::string& level, Difficult difficulty, int tries, const LevelBot::Result& result) {
        PrintLine(fmt::format("{:<13} {:<6} {:<4} tries {}  {:>3.0f} s  health {:>3.0f}%", level, ToText(difficulty),
                              result.isWon ? "won" : "lost", tries, result.seconds, result.healthLeft * 100));
    }

    Session& session;
    HubBot hub;
    const Style style;
};

int LevelsWon(Difficult difficulty) {
    return std::ranges::count_if(LevelNames(), [&](const std::string& name) {
        return Record(name).levelType == LevelType::Campaign && Record(name).IsComplete(difficulty);
    });
}

}  // namespace

STEP("campaign") {
    const std::string last = arguments.Word();
    if (!CampaignRun(session, Style::Usual).Play(Difficult::Easy, last))
        throw Failure("the bot did not get past {}", last);
}

COMMAND("campaign") {
    const std::string manner = invocation.argument.value_or("easy");
    const std::map<std::string, std::pair<Style, Difficult>> manners{{"easy", {Style::Usual, Difficult::Easy}},
                                                                     {"medium", {Style::Usual, Difficult::Medium}},
                                                                     {"hard", {Style::Usual, Difficult::Hard}},
                                                                     {"thrifty", {Style::Thrifty, Difficult::Easy}},
                                                                     {"still", {Style::Still, Difficult::Easy}}};
    if (!manners.contains(manner)) throw Failure("expected easy, medium, hard, thrifty or still");
    const auto [style, hardest] = manners.at(manner);

    Session session(invocation.session);
    session.Boot();
    if (SceneName() == "Hub") HubBot(session).Arrive();
    CampaignRun run(session, style);
    const bool isWon = std::ranges::all_of(
        std::array{Difficult::Easy, Difficult::Medium, Difficult::Hard},
        [&, hardest = hardest](Difficult difficulty) { return difficulty > hardest || run.Play(difficulty); });
    const auto total = std::ranges::count_if(
        LevelNames(), [](const std::string& name) { return Record(name).levelType == LevelType::Campaign; });
    PrintLine(fmt::format("campaign: {}/{}", LevelsWon(hardest), total));
    return isWon;
}

}  // namespace merinth
