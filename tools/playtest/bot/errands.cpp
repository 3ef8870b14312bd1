/*
 * Picks the bot's next destination from the state of the level. Next asks in a fixed order: the
 * written route, loot, the goal of the quest, then a mechanism that may open the way. The
 * candidates are children of the scene's holders, and Nearest narrows them to what is wanted and
 * reachable. The caller reports back through Finish or SetAside, and this memory is what keeps the
 * bot from going to the same thing again and again.
 */
#include "playtest/bot/errands.h"

#include "combat/enemies/enemy.h"
#include "engine/core/text.h"
#include "level/loot/crate.h"
#include "level/loot/loot_spot.h"
#include "level/puzzles/lever.h"
#include "level/puzzles/press_button.h"
#include "level/puzzles/puzzle_key_activator.h"
#include "level/puzzles/puzzle_pickup_item.h"
#include "level/quests/flag_for_capture.h"
#include "level/quests/game_scene.h"
#include "level/quests/zones.h"
#include "level/run/level.h"
#include "level/shrines/obelisk.h"
#include "playtest/bot/walker.h"

namespace merinth {
namespace {

/// How near the hero must be able to get: to use a thing, and to shoot at an enemy.
constexpr float kUseSlack = 1.35f, kShotSlack = 6;
// Seconds in which no lever, pedestal or route step is chosen after a mechanism was used.
constexpr double kMechanismRest = 2.5;
/// Long enough for what held the hero up to have moved on.
constexpr double kSetAside = 20;

GameScene& Scene() {
    return *Level::Instance()->currentScene;
}

}  // namespace

// Each line is one step, trimmed, and blank lines are dropped. A '#' marks a comment only as the
// very first character of the line.
Errands::Errands(const std::string& text) {
    for (const std::string& line : Split(text, '\n'))
        if (!Trim(line).empty() && !line.starts_with('#')) route.emplace_back(Trim(line));
}

// Places are sorted by straight distance and then tried for a path, so the search for paths stops
// at the first that can be reached. The sort is stable: of two places equally far, the earlier
// child wins.
Ref<Node> Errands::Nearest(const Node& holder, float slack, const std::function<bool(const Node&)>& isWanted) const {
    const auto isAside = [&](const Ref<Node>& place) {
        return std::ranges::any_of(
            setAside, [&](const auto& aside) { return aside.first == place && Time::Now() < aside.second; });
    };
    std::vector<Ref<Node>> places = holder.Children();
    std::erase_if(places, [&](const Ref<Node>& place) {
        return !place->IsActiveInTree() || isAside(place) || !isWanted(*place);
    });
    std::ranges::stable_sort(
        places, {}, [](const Ref<Node>& place) { return Distance(place->Position(), Player::Instance()->Position()); });
    const auto found = std::ranges::find_if(
        places, [&](const Ref<Node>& place) { return Walker::CanReach(place->Position(), slack); });
    return found == places.end() ? nullptr : *found;
}

int Errands::Visits(const Node& place) const {
    return std::ranges::count_if(finished, [&](const Ref<Node>& visited) { return visited.Get() == &place; });
}

void Errands::Finish(Ref<Node> place) {
    // The route moves on only when its present step is the one finished.
    if (place == NextOfRoute()) route.pop_front();
    finished.push_back(place);
    // The place may have been destroyed by being used, so it is checked before its parts are asked
    // for.
    if (place && (place->Get<Lever>() || place->Get<PuzzleInteractObject>()))
        mechanismsRestUntil = Time::Now() + kMechanismRest;
}

// Loot and levers are refused for good once finished, as both ask for no visits. The time limit
// matters for goals that do not ask, such as enemies and zones, which may be chosen again after
// it.
void Errands::SetAside(Ref<Node> place) {
    Finish(place);
    setAside.emplace_back(place, Time::Now() + kSetAside);
}

// Steps are paths below the parent of the things that can be used.
Ref<Node> Errands::NextOfRoute() const {
    return route.empty() ? nullptr : Scene().interactParent->Find(route.front());
}

Ref<Node> Errands::Next() {
    // While a route step stands, nothing else is considered. If it cannot be reached yet, or a
    // mechanism is still at rest, the answer is to wait.
    if (const Ref<Node> step = NextOfRoute())
        return Time::Now() >= mechanismsRestUntil && Walker::CanReach(step->Position(), kUseSlack) ? step : nullptr;

    // Loot behind a bend seems to move away on the walk to it, so the choice is kept.
    if (soughtLoot && IsLoot(*soughtLoot)) return soughtLoot;

    // The last goal ends the level, so what lies nearer is taken on the way.
    const Ref<Node> goal = QuestGoal(), loot = NearestLoot();
    const auto distance = [](const Ref<Node>& place) {
        return Distance(place->Position(), Player::Instance()->Position());
    };
    // Loot goes before any goal but an enemy, and before an enemy too unless the loot is 4 or more
    // further away. With the enemy at 6, loot at 9 is fetched first and loot at 11 is not.
    if (loot && (!goal || !goal->Get<Enemy>() || distance(loot) < distance(goal) + 4)) return soughtLoot = loot;
    if (goal) return goal;
    return Time::Now() >= mechanismsRestUntil ? NextMechanism() : nullptr;
}

// Most kinds tell by their own state whether they are spent. The wheel shrine is known by name
// alone, so only the visit count stops the bot from returning to it.
bool Errands::IsLoot(const Node& place) const {
    if (!place.IsActiveInTree() || Visits(place) > 0) return false;
    if (const auto spot = place.Get<LootSpot>()) return !spot->_used;
    if (const auto obelisk = place.Get<Obelisk>()) return !obelisk->_used;
    if (const auto crate = place.Get<Crate>()) return crate->IsEnabled();
    return place.name == "WheelShrine";
}

Ref<Node> Errands::NearestLoot() const {
    return Nearest(*Scene().interactParent, kUseSlack, [&](const Node& place) { return IsLoot(place); });
}

// An enemy within arm's reach comes first whatever the quest. An empty result is an answer too: it
// lets Next go on to a mechanism.
Ref<Node> Errands::QuestGoal() const {
    const SceneQuest* quest = Scene().GetActiveQuest();
    // No quest is treated as a walk to a place. So the type can be FindItem only when there is a
    // quest, and its ident can be read below.
    const auto type = quest ? quest->questType : SceneQuest::QuestType::ReachPosition;
    const auto isEnemy = [](const Node& place) { return static_cast<bool>(place.Get<Enemy>()); };
    if (const Ref<Node> enemy = Nearest(*Scene().enemiesParent, Walker::kWithinArm, isEnemy)) return enemy;
    if (type == SceneQuest::QuestType::FindItem)
        return Nearest(*Scene().interactParent, kUseSlack,
                       [&](const Node& place) { return place.name == quest->ident; });

    // A flag counts only during a capture quest and until it is captured. Other zones count until
    // they have been entered.
    const Ref<Node> zone = Nearest(*Scene().specialParent, kUseSlack, [&](const Node& place) {
        if (const auto flag = place.Get<FlagForCapture>())
            return type == SceneQuest::QuestType::CaptureFlag && !flag->captured;
        const auto once = place.Get<OneTimeZone>();
        return once && !once->_entered;
    });
    // With no zone to go to, a usable mechanism is preferred to an enemy that can only be shot at
    // from afar; the mechanism may open a way to walk.
    if (zone || NextMechanism()) return zone;
    return Nearest(*Scene().enemiesParent, kShotSlack, isEnemy);
}

// What is carried is used before any lever is tried, and each lever is tried once.
Ref<Node> Errands::NextMechanism() const {
    const Player& hero = *Player::Instance();
    const Node& holder = *Scene().interactParent;
    // These are certain to help: a lock whose key is carried, a plate without a stone while one is
    // carried, or something to pick up.
    const Ref<Node> sure = Nearest(holder, kUseSlack, [&](const Node& place) {
        if (const auto lock = place.Get<PuzzleKeyActivator>())
            return !lock->_used && hero.GetPuzzlePickedItemCount("key" + ToText(lock->keyType)) > 0;
        if (const auto plate = place.Get<PressButton>())
            return !plate->containStone && hero.GetPuzzlePickedItemCount(Stone::kIdent) > 0;
        return static_cast<bool>(place.Get<PuzzlePickupItem>());
    });
    if (sure) return sure;

    // During a wave the quest waits for kills, so levers are left alone, though keys and stones
    // are still used.
    const bool awaitsEnemies =
        Scene().GetActiveQuest() && Scene().GetActiveQuest()->questType == SceneQuest::QuestType::KillWave;
    if (awaitsEnemies) return {};
    return Nearest(holder, kUseSlack, [&](const Node& place) { return place.Get<Lever>() && Visits(place) == 0; });
}

}  // namespace merinth
