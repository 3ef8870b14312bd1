/*
 * Runs a duel against the opponent that the player's progress points to. Initialize brings the
 * opponent in, waits, lets BeginFight write its values, and then sends minions if it has any.
 * gladiatorEnemy and gladiatorEnemyHP in Provider carry the state between fights: a loss stores
 * the remaining health, a win moves on to the next opponent at full health. The rewards are looked
 * up through the same number, so they must be collected before CompleteEvent raises it.
 */
#include "combat/enemies/enemy.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/effects/effect.h"
#include "engine/scene/declare.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "level/events/game_level_event.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/events/bd_level_event.h"
#include "state/goals/global_main_quests.h"
#include "state/items/game_item.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

/// One fight in the arena. The opponent keeps the wounds of the fights that the hero lost.
class GladiatorEvent : public GameLevelEvent {
public:
    /// Brings the opponent in. With a start skill, the scene's first quest sends this as a named event.
    Routine Initialize();
    void CalculateEventReward() override;
    void CompleteEvent() override;
    void LoseEvent() override;

    Ref<Slider> bossSliderHp;
    std::vector<Ref<Node>> enemyStartPositions;
    Ref<Enemy> boss;

private:
    void Start() override;
    void Update() override;

    /// With its navigation agent off, until the arena has set it up and lets it go.
    Enemy& BringIn(const Node& enemyTemplate);
    static void LetGo(Enemy& fighter);
    void BeginFight(Enemy& opponent);
    Routine SendMinions();
};

COMPONENT(GladiatorEvent, GameLevelEvent) {
    FIELDS(bossSliderHp, enemyStartPositions, boss);
    OPERATIONS(Initialize);
}

namespace {

constexpr float kEntranceDelay = 1.8f;
/// The opponent sets itself up meanwhile, so that the arena's values come last.
constexpr float kSettlingTime = 0.1f;
constexpr float kFirstMinionDelay = 5, kMinionInterval = 15;

// Looked up afresh on each call, so after CompleteEvent raises gladiatorEnemy this returns the
// next opponent.
GladiatorEnemy& CurrentOpponent() {
    const Provider& provider = *Provider::Instance();
    return provider.targetLevel->Require<BdGladiatorEvent>().Opponent(provider.gladiatorEnemy);
}

}  // namespace

void GladiatorEvent::Start() {
    bossSliderHp->GetNode().Hide();
    if (VillageEngine::Instance()->CheckBuildingUpgrade("arena", "start_skill")) return;
    Run(Initialize());
    SkipStartSkill();
}

void GladiatorEvent::Update() {
    // An opponent that is gone empties the bar instead of leaving its last value there.
    if (bossSliderHp->GetNode().IsActive()) bossSliderHp->value = boss ? Ratio(boss->hp, boss->maxHp) : 0;
}

Routine GladiatorEvent::Initialize() {
    co_await Wait(kEntranceDelay);
    const Ref<Enemy> opponent = BringIn(*CurrentOpponent().enemyObject);
    opponent->GetNode().localScale *= CurrentOpponent().enemyScale;
    co_await Wait(kSettlingTime);
    // The fight begins about 1.9 seconds into the routine: 1.8 for the entrance and 0.1 for
    // settling.
    BeginFight(*opponent);
    if (CurrentOpponent().minionObject) co_await SendMinions();
}

Enemy& GladiatorEvent::BringIn(const Node& enemyTemplate) {
    const Node& gate = *Random::Pick(enemyStartPositions);
    SpawnEffect("SpawnFx", gate.Position());
    Node& fighter =
        Instantiate(enemyTemplate, gate.Position(), gate.Rotation(), Level::Instance()->currentScene->enemiesParent);
    fighter.Require<NavAgent>().SetEnabled(false);
    return fighter.Require<Enemy>();
}

// Called once the fighter's health, power and defence are set, so that it does not go after the
// hero with its template's values.
void GladiatorEvent::LetGo(Enemy& fighter) {
    fighter.Require<NavAgent>().SetEnabled(true);
    fighter.SetTarget(Player::Instance(), /*alsoForOther=*/false);
}

void GladiatorEvent::BeginFight(Enemy& opponent) {
    const GladiatorEnemy& data = CurrentOpponent();
    opponent.maxHp = data.hp;
    // The stored health, not data.hp: an opponent with 1000 health that was left at 400 starts at
    // 400, with its bar at 0.4.
    opponent.hp = Provider::Instance()->gladiatorEnemyHP;
    opponent.power = data.power;
    opponent.defence = data.defence;
    opponent.mayBeStunned = false;
    opponent.blockAddLevelProgress = false;
    LetGo(opponent);
    // Set before the bar is shown, because Update reads an empty boss as zero health.
    boss = opponent;

    bossSliderHp->GetNode().Show();
    SetText(bossSliderHp->GetNode(), "_bossName", VELMLocalizator::Instance()->Upper(data.GetName()));
    // The scene's first quest becomes the goal of the fight, so the scene needs at least one, or
    // at() throws.
    Level::Instance()->currentScene->sceneQuests.at(0).questType = SceneQuest::QuestType::KillThemAll;
}

// Has no end of its own. Minions come 5, 20, 35 seconds after the fight begins and so on, until
// CompleteEvent stops the routine.
Routine GladiatorEvent::SendMinions() {
    for (co_await Wait(kFirstMinionDelay);; co_await Wait(kMinionInterval)) {
        const GladiatorEnemy& data = CurrentOpponent();
        Enemy& minion = BringIn(*data.minionObject);
        minion.blockAddLevelProgress = true;
        minion.hp = minion.maxHp = data.minionHp;
        // Together with the blocked level progress, this keeps an unlimited supply of minions from
        // yielding experience or progress.
        minion.exp = 0;
        minion.power = data.minionPower;
        minion.defence = data.minionDefence;
        LetGo(minion);
    }
}

void GladiatorEvent::CalculateEventReward() {
    for (const GladiatorReward& reward : CurrentOpponent().rewards)
        Level::Instance()->Collect(reward.item, reward.count, reward.grade);
}

void GladiatorEvent::CompleteEvent() {
    // Comes first, since SendMinions reads CurrentOpponent and would take its next minion from the
    // following opponent once the number is raised.
    StopAllRoutines();
    Provider& provider = *Provider::Instance();
    // The quest needs the number of the beaten opponent, so it comes before the increment. The
    // health is read after it, so that it is the next opponent's.
    GlobalMainQuests::AddQuestProgress_DefeatArenaEnemy(provider.gladiatorEnemy);
    ++provider.gladiatorEnemy;
    provider.gladiatorEnemyHP = CurrentOpponent().hp;
}

void GladiatorEvent::LoseEvent() {
    // A loss before BeginFight leaves boss empty and the stored health as it was.
    if (boss) Provider::Instance()->gladiatorEnemyHP = boss->hp;
}

}  // namespace merinth
