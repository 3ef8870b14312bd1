/*
 * Plays a level by turns of one decision and five frames of the game. Each decision deals with
 * windows first, and only when nothing covers the level does the hero act: he steps out of danger,
 * else fights an enemy that is after him, else goes on with his errand. Taps go through the
 * session and steps through the walker, whose stick stays held between decisions until something
 * changes it or lets go. Clocks kept in the members tell the bot when shots or walking lead
 * nowhere.
 */
#include "playtest/bot/level_bot.h"

#include "combat/enemies/enemy.h"
#include "combat/sides.h"
#include "combat/skills/passive_skill.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "level/interface/ui.h"
#include "level/loot/crate.h"
#include "level/puzzles/press_button.h"
#include "level/quests/flag_for_capture.h"
#include "level/quests/game_scene.h"
#include "level/result/level_complete_window.h"
#include "level/run/level.h"
#include "playtest/lookup.h"
#include "playtest/step.h"

namespace merinth {
namespace {

/// About as often as a quick player decides.
constexpr int kFramesPerThought = 5;
// Seconds on the unscaled clock, after which Play gives up with a Failure.
constexpr float kLongestLevel = 600;
// Seconds of game time. The second limits both the age of an errand and how long the hero may be
// pushed on one spot.
constexpr double kRethinkErrand = 0.5, kGiveUpErrand = 40;
/// How far a pushed hero must get for his errands to count as under way.
constexpr float kHeldReach = 1;
// A share of full health: with 200 at most, the hero drinks below 90.
constexpr float kPotionBelow = 0.45f;
/// How long the hero may shoot at one target that loses nothing, and then how long it steps towards its enemy: a
/// shot from a ford may fly into the bank. A sword that wounds nothing is only held up, as by a spinning golem.
constexpr double kFruitless = 4, kStepIn = 1;

/// The most wanted first; the rest are taken only when none of these is offered.
constexpr std::string_view kFavouriteSkills[] = {"SkillVampiric",   "SkillWildSweep",      "SkillSwordPower",
                                                 "SkillSwordSpeed", "SkillHealth",         "SkillDefence",
                                                 "SkillEnemyStun",  "SkillCriticalChance", "SkillEvasion"};

// Tried in this order, and the first that can be tapped ends the search, so one decision taps at
// most one of them.
constexpr std::string_view kWindowButtons[] = {"ButtonLesson", "SKILL_BLESSING/Window/ButtonOK", "Standart/ButtonTake",
                                               "Prize/Window/ButtonTake"};

Player& Hero() {
    return *Player::Instance();
}
float DistanceTo(const Node& place) {
    return Length(Flat(place.Position() - Hero().Position()));
}

// Casts two parallel rays, 0.35 to either side of the line between hero and target, and both must
// be clear. A gap narrower than 0.7 therefore does not count as sight.
bool IsInSight(const Node& target) {
    const Vec3 from = Hero().Position() + kUp, offset = target.Position() + kUp - from;
    const Vec3 side = Normalized(glm::cross(kUp, offset)) * 0.35f;
    return std::ranges::none_of(std::array{side, -side}, [&](Vec3 shift) {
        return Raycast(from + shift, Normalized(offset), Length(offset), kSceneryMask | 1u << 3).has_value();
    });
}

/// What the hero would strike by itself with this reach.
Ref<Node> AutomaticTarget(float reach) {
    const std::vector<Ref<Node>> near = OverlapSphere(Hero().Position(), reach, kTargetMask);
    // The check for an empty list must stay, as std::ranges::min needs at least one element.
    return near.empty() ? nullptr
                        : std::ranges::min(near, {}, [](const Ref<Node>& target) { return DistanceTo(*target); });
}

// A target that cannot be walked up to calls for the bow whatever the numbers say. Otherwise power
// times speed decides, halved for the weapon the enemy does not prefer. A sword of 10 x 2 beats a
// bow of 12 x 1.5 by 20 to 18, but against an enemy that prefers Distance it counts 10 and the bow
// wins. A tie goes to the sword, and what is no enemy, such as a crate, counts as Universal.
bool WantsBow(const Node& target) {
    if (!Walker::CanReach(target.Position(), 1.8f)) return true;
    const auto enemy = target.Get<Enemy>();
    const auto weakness = enemy ? enemy->preferredWeaponHit : Enemy::PreferredWeaponHit::Universal;
    const float sword = Hero().GetSwordPower() * Hero().GetSwordAttackSpeed() /
                        (weakness == Enemy::PreferredWeaponHit::Distance ? 2 : 1);
    const float bow =
        Hero().GetBowPower() * Hero().GetBowAttackSpeed() / (weakness == Enemy::PreferredWeaponHit::Melee ? 2 : 1);
    return bow > sword;
}

// A level without a route file is no failure here: the errands then get an empty text.
std::string RouteOfLevel() {
    return Files::Read(PlaytestFolder() / "../../tests/routes" / (SceneName() + ".route")).value_or("");
}

}  // namespace

// The route is looked up by the scene's name at this moment, so the bot has to be made after its
// level has loaded, and anew for another level.
LevelBot::LevelBot(Session& session, bool dodges)
    : session(session), dodges(dodges), walker(session), errands(RouteOfLevel()) {
    // With a reaction of zero there is no watch, and Act hands a null pointer to Danger::Now.
    if (session.Options().reaction > 0) watch.emplace(session.Options().reaction);
}

LevelBot::Result LevelBot::Play() {
    if (!Level::Exists()) throw Failure("no level is loaded");
    const double began = Time::UnscaledNow();
    while (!Level::Instance()->LevelEnd) {
        if (Time::UnscaledNow() - began > kLongestLevel)
            throw Failure("{} does not end: the hero stands at {}, bound for {}", SceneName(),
                          ToText(Hero().Position()), errand ? errand->Path() : "nowhere");
        if (!AnswerWindows()) Act();
        if (!watch) {
            session.Frame(kFramesPerThought);
            continue;
        }
        // The watch has to look after every single frame, although the bot decides only on each
        // fifth.
        for (int frame = 0; frame < kFramesPerThought; ++frame) {
            session.Frame();
            watch->Look();
        }
    }
    // The last decision may have left the stick held.
    walker.Stand();
    // Taken before the wait below, so that the time until the button appears is not counted.
    const Result result{UI::Instance()->levelCompleteWindow->isWin, static_cast<float>(Time::UnscaledNow() - began),
                        Ratio(Hero().hp, Hero().GetMaxHP())};
    session.Until("the result can be left",
                  [] { return WhyNotTappable(UI::Instance()->levelCompleteWindow->At("ButtonContinue")).empty(); });
    return result;
}

// Returns true whenever the level is covered or in transition, even if nothing could be tapped,
// and so keeps Act from playing on behind a window.
bool LevelBot::AnswerWindows() {
    const UI& ui = *UI::Instance();
    const auto windows = ui.At("SafeArea/[WINDOWS]").Children();
    const bool isCovered = std::ranges::any_of(windows, [](const Ref<Node>& window) { return window->IsActive(); });
    const bool isWaiting =
        !ui.GetNode().IsActive() || ui.startLevelTransition->IsActive() || ui.sceneSwitcherTransition->IsActive();
    if (!isCovered && !isWaiting) return false;

    walker.Stand();
    // While waiting, the short circuit keeps the bot from tapping anything.
    if (isWaiting ||
        std::ranges::any_of(kWindowButtons, [&](std::string_view path) { return session.TapIfShown(path); }))
        return true;
    // These windows need a choice, so they come after the plain buttons. The roulette is spun
    // until its button shows ADS, and is then closed.
    if (ui.levelUpWindow->IsActive())
        ChooseSkill(*ui.levelUpWindow, ui.levelUpSkillOffer);
    else if (ui.rouletteWindow->IsActive())
        session.TapIfShown(ui.rouletteWindow->At("ButtonSPIN/ADS").IsActive() ? "ROULETTE/ButtonCLOSE"
                                                                              : "ROULETTE/ButtonSPIN");
    else if (ui.startSkillWindow->IsActive())
        ChooseSkill(*ui.startSkillWindow, ui.startSkillOffer);
    return true;
}

// Ranks each skill by its place among the favourites. One that is not listed gets the end
// iterator, behind all the others, and among equals the first offered wins. The buttons count from
// 1: for an unlisted skill, SkillHealth and SkillVampiric, the places are 9, 4 and 0, so Button3
// is tapped.
void LevelBot::ChooseSkill(const Node& window, const std::vector<Ref<PassiveSkill>>& offer) {
    const auto best = std::ranges::min_element(offer, {}, [](const Ref<PassiveSkill>& skill) {
        return std::ranges::find(kFavouriteSkills, skill->GetNode().name);
    });
    session.TapIfShown(fmt::format("{}/Window/Button{}", window.name, best - offer.begin() + 1));
}

void LevelBot::Act() {
    // Drinking does not use up the decision: the hero still dodges or fights in the same one.
    if (Hero().hp < Hero().GetMaxHP() * kPotionBelow && Hero().hpPotions > 0) session.TapIfShown("ButtonPotion");
    const Danger danger = dodges ? Danger::Now(watch ? &*watch : nullptr) : Danger();
    const Ref<Enemy> attacker = Attacker();
    const Vec3 wish = attacker ? attacker->Position() : errand ? errand->Position() : Hero().Position();
    // Dodging goes before any blow. If no way out is found, this is false and the hero carries on
    // with the fight or the errand.
    if (walker.Dodge(danger, wish)) return;
    if (attacker) {
        // Keeps the time spent fighting from counting against the errand's forty seconds.
        errandBeganAt = Time::Now();
        return Fight(attacker->GetNode(), danger);
    }
    RunErrand(danger);
}

Ref<Enemy> LevelBot::Attacker() const {
    auto enemies = Level::Instance()->currentScene->enemiesParent->ChildrenWith<Enemy>();
    std::erase_if(enemies, [](const Ref<Enemy>& enemy) { return !enemy->IsLive() || !enemy->target; });
    std::ranges::stable_sort(enemies, {}, [](const Ref<Enemy>& enemy) { return DistanceTo(enemy->GetNode()); });
    // Sorted by distance, so this is the nearest enemy that can be walked up to or shot. One
    // behind a wall is passed over, and the errand goes on.
    const auto found = std::ranges::find_if(enemies, [](const Ref<Enemy>& enemy) {
        return Walker::CanReach(enemy->Position(), Walker::kWithinArm) ||
               (DistanceTo(enemy->GetNode()) < Hero().GetBowAttackDistance() && IsInSight(enemy->GetNode()));
    });
    return found == enemies.end() ? nullptr : *found;
}

void LevelBot::Fight(const Node& target, const Danger& danger) {
    const bool hasBow = Hero().currWeaponType == Player::WeaponTypes::Bow;
    // A tap on the switch ends this decision. If the button is not shown, the hero fights on with
    // the weapon in hand.
    if (WantsBow(target) != hasBow && session.TapIfShown("ButtonSwitchWeapon")) return;
    // The hero strikes by himself whatever is nearest within reach, which need not be `target`, so
    // attacking means standing still.
    const Ref<Node> struck = AutomaticTarget(hasBow ? Hero().GetBowAttackDistance() : Hero().swordAttackDistance);
    // Forgetting the aim makes the clock in IsFruitless start afresh when the bow comes out again.
    if (!hasBow) aimedAt = {};
    if (struck && (!hasBow || (IsInSight(*struck) && !IsFruitless(*struck))))
        walker.Stand();
    else
        walker.WalkTo(target.Position(), danger);
}

bool LevelBot::IsFruitless(const Node& struck) {
    const auto enemy = struck.Get<Enemy>();
    const float health = enemy ? enemy->hp : 0;
    const double now = Time::Now();
    // A new target or any change of its health restarts the clock. What is no enemy has a constant
    // health of 0, so there only a change of target does.
    if (&struck != aimedAt.Get() || health != aimedHealth) {
        aimedAt = struck;
        aimedHealth = health;
        aimedSince = now;
    }
    // Shooting in vain from second 10, the hero steps in just after 14 for one second. The clock
    // restarts at 14 too, so the next step comes after 18.
    if (now - aimedSince > kFruitless) {
        steppingInUntil = now + kStepIn;
        aimedSince = now;
    }
    return now < steppingInUntil;
}

void LevelBot::RunErrand(const Danger& danger) {
    if (!errand || !errand->IsActiveInTree() || Time::Now() - errandChosenAt > kRethinkErrand) {
        const Ref<Node> next = errands.Next();
        // Choosing the same errand again must not renew its forty seconds.
        if (next != errand) errandBeganAt = Time::Now();
        errand = next;
        errandChosenAt = Time::Now();
    }
    // A choice that flips between two errands pushes the hero to and fro on one spot, and neither errand lasts long
    // enough to be given up.
    if (!errand || !session.IsStickHeld() || Distance(Hero().Position(), heldAt) > kHeldReach) {
        heldAt = Hero().Position();
        heldSince = Time::Now();
    }
    if (!errand) return walker.Stand();
    if (Time::Now() - heldSince > kGiveUpErrand) {
        // Emptying `errand` makes the next decision choose at once instead of after half a second.
        errands.SetAside(std::exchange(errand, {}));
        return walker.Stand();
    }

    const Ref<Crate> crate = errand->Get<Crate>();
    // An errand ends when its button was tapped, when it has taken too long, or when its crate is
    // no longer enabled.
    if (UseWhatIsOffered() || Time::Now() - errandBeganAt > kGiveUpErrand || (crate && !crate->IsEnabled())) {
        errands.Finish(std::exchange(errand, {}));
        return walker.Stand();
    }
    if (crate || errand->Get<Enemy>()) return Fight(*errand, danger);
    // The hero waits by the flag with the stick released, which keeps renewing `heldSince`; the
    // errand's own age still limits the wait.
    if (errand->Get<FlagForCapture>() && DistanceTo(*errand) < 2) return walker.Stand();
    walker.WalkTo(errand->Position(), danger);
}

// Expects an errand to be set. Enemies and crates are left to Fight.
bool LevelBot::UseWhatIsOffered() {
    if (DistanceTo(*errand) > 1.6f || errand->Get<Enemy>() || errand->Get<Crate>()) return false;
    return std::ranges::any_of(std::array{"ButtonAction", "ButtonUseItem", "ButtonPickup"}, [&](const char* button) {
        // The hero stops before the tap, and the first button that takes it ends the search.
        if (IsShown(button)) walker.Stand();
        return session.TapIfShown(button);
    });
}

// A lost level is logged like a won one and does not fail the step; what Play throws is not caught
// here.
STEP("autoplay") {
    const LevelBot::Result result = LevelBot(session).Play();
    Log::Info("autoplay: {} in {:.0f} s with {:.0f}% health", result.isWon ? "won" : "lost", result.seconds,
              result.healthLeft * 100);
}

}  // namespace merinth
