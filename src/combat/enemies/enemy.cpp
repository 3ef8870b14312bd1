/*
 * Carries an enemy's health, target and state, and leaves the fighting to its EnemyAI. Start
 * scales the stats to the run; after that Update waits out a stun, or lets Act wander, stop or
 * call the AI's Think unless isBusy is set. Hit takes the damage, wakes the enemy and its
 * neighbours, and ends in Death when no health is left. Death pays out loot, quest progress and
 * experience before the node is destroyed. The AI shares isBusy with this class: while it stays
 * set, no new move begins.
 */
#include "combat/enemies/enemy.h"

#include "combat/attacks/damage_informer.h"
#include "combat/attacks/impact.h"
#include "combat/countdown.h"
#include "combat/damage.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/facing.h"
#include "combat/sides.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/declare.h"
#include "engine/ui/widget.h"
#include "level/interface/ui.h"
#include "level/loot/drops.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quests.h"
#include "state/heroes/character_data.h"
#include "state/upper_floors.h"
#include "toolkit/behaviours/timers.h"
#include "toolkit/velm_common.h"

namespace merinth {

ENUM(Enemy::PreferredWeaponHit, Melee, Distance, Universal);

COMPONENT(Enemy, Component) {
    FIELDS(ident, preferredWeaponHit, moveSpeed, level, hp, maxHp, power, defence, critChance, wanderRadius, wanderTime,
           exp, showDmgInformer, mayBeStunned, blockAddLevelProgress, canDropLoot, onDeathEvent, bonusPower,
           bonusDefence, isBusy, isStun);
    OPERATIONS(Death, ClearTarget, StopMovement, Wander);
}

constexpr float kStunChance = 15;
constexpr float kStunTime = 2;
constexpr float kCallRadius = 8;
constexpr Vec3 kCallHeight{0, 1.5f, 0};
constexpr Vec3 kNumberHeight{0, 2.5f, 0};
constexpr float kLootChancePerLevel = 0.5f;

std::vector<Ref<Enemy>> EnemiesWithin(Vec3 centre, float radius) {
    std::vector<Ref<Enemy>> found;
    // A search around an enemy's own position finds that enemy as well, so callers that mean only
    // the others must leave it out themselves.
    for (Ref<Node> body : OverlapSphere(centre, radius, kTargetMask))
        if (Ref<Enemy> enemy = body->Get<Enemy>(); enemy && !enemy->isDeath) found.push_back(enemy);
    return found;
}

void Enemy::OnCreate() {
    ai = Require<EnemyAI>();
    agent = Require<NavAgent>();
    animator = GetNode().Child(0).Require<Animator>();
    miniUI = At("[UI]");
    // With the editor open the enemy stands still: Start then skips Initialize, and Update does
    // nothing until that has run.
    if (!IsEditorOpen()) return;
    agent->SetEnabled(false);
    miniUI->Hide();
}

void Enemy::Start() {
    agent->stoppingDistance = ai->mainAttackDistance;
    if (!IsEditorOpen()) Initialize();
}

void Enemy::Initialize() {
    const Level& run = *Level::Instance();
    const DifficultyIncrease increase =
        run.enemiesDifficult ? IncreaseFor(Provider::Instance()->levelDifficult) : DifficultyIncrease{};
    // The run's addition is scaled too: a maxHp of 100, an addition of 20 and a factor of 1.5 give
    // 180. Defence is only added to.
    hp = maxHp = (maxHp + run.addHealthToEnemy) * increase.factor;
    power = (power + run.addPowerToEnemy) * increase.factor;
    defence += run.addDefenceToEnemy + increase.defence;

    if (level > 0) {
        Node& badge = miniUI->At("MiniUI/Canvas/LevelCircle");
        badge.Show();
        SetText(badge, "_count", level);
    }
    startPosition = Position();
    agent->speed = moveSpeed;
    initialized = true;
}

void Enemy::Update() {
    if (!initialized) return;
    if (isStun) {
        isStun = !RunsOut(_stunTimer);
        SetActive("[OTHER]/StunFX", isStun);
        return;
    }
    if (!isBusy) Act();
    animator->SetFloat("Move", Length(agent->Velocity()));
}

void Enemy::Act() {
    if (!target) {
        if (ComesRound(_wanderTimer, wanderTime) && wanderRadius > 0) Wander();
    } else if (target->isDeath) {
        StopMovement();
    } else {
        ai->Think();
    }
}

void Enemy::Hit(float damage, bool isCrit, bool fromPlayer, Player::WeaponTypes attackType) {
    if (isDeath) return;
    Player& hero = *Player::Instance();
    // The critical share comes before defence and the weapon factor, so both act on the raised
    // damage.
    if (isCrit) damage += PercentOf(hero.GetCriticalDamage(), damage);
    if (fromPlayer) {
        const float factor =
            WeaponFactor(preferredWeaponHit, attackType, hero.meleeEnemyAttackBonus, hero.distanceEnemyAttackBonus);
        // The cap at hp also limits the health the hero regains below: with 30 left, a blow of 50
        // counts as 30. Damage from elsewhere skips defence, factor and cap, so it can take hp
        // below zero until Death lifts it back.
        damage = std::min(PercentOf(factor, AfterDefence(damage, GetDefence())), hp);
    }
    hp -= fromPlayer ? damage : CutToInt(damage);

    ShowWound(damage, isCrit, !fromPlayer || IsRightWeapon(preferredWeaponHit, attackType));
    if (!target) SetTarget(hero, /*alsoForOther=*/true);
    if (!hero.isDeath) hero.RestoreHealth(PercentOf(hero.vampricModificator, damage));
    if (hero.canEnemyStun && mayBeStunned && Common::IsSuccesfullChance(kStunChance)) Stun();
    if (isCrit) {
        hero.UpdatePassiveSkill("charTornado");
        hero.UpdatePassiveSkill("charNimbleHands");
    }
    // An AI may strike again from here, as GoldNodeAI does, so the enemy can already be dead on
    // return; Death then ignores the second call.
    ai->ExtraHit();

    if (hp <= 0)
        Death();
    else
        Require<Animation>().Play("Hit");
}

void Enemy::ShowWound(float amount, bool isCrit, bool isRightWeapon) {
    ShowImpact(Position(), isCrit);
    Flash(animator->GetNode());
    SetValue(*miniUI, "MiniUI/Canvas/SliderHP", Ratio(hp, maxHp));
    miniUI->Require<AutoDisableTimer>().ResetTimer();
    miniUI->Show();
    if (!showDmgInformer) return;
    Instantiate(*Common::Instance()->dmgInformerFab, Position() + kNumberHeight)
        .Require<DamageInformer>()
        .ShowDamage(std::to_string(CutToInt(amount)), isRightWeapon);
}

void Enemy::Stun() {
    // A stun during a stun starts the time over and does not add to it.
    _stunTimer = kStunTime;
    isStun = true;
    // Left set, this would keep the enemy from acting once the stun is over.
    isBusy = false;
    SetActive("[OTHER]/StunFX", true);
    animator->Rebind();
    animator->SetFloat("Move", 0);
    StopMovement();
    ai->BeginStunEffect();
}

void Enemy::Death() {
    if (isDeath) return;
    // Set before the rewards, so that a hit or death called from one of the steps below returns at
    // once.
    isDeath = true;
    hp = std::max(hp, 0.f);
    animator->SetTrigger("Death");
    // It leaves first: a quest that this death activates counts the enemies that are left.
    GetNode().SetParent({}, /*keepWorldPlace=*/true);

    Instantiate(*Common::Instance()->deathFx, Position());
    if (canDropLoot) LeaveLoot();
    Level& run = *Level::Instance();
    ++run._enemyKilled;
    if (!blockAddLevelProgress) AdvanceKillQuest();
    run.AddPlayerExp(exp);
    onDeathEvent.Invoke(Position());
    ai->ExtraDeath();

    GlobalMainQuests::AddQuestProgress_KillEnemy(ident);
    Achievements& achievements = *Achievements::Instance();
    achievements.AddDailyProgress("enemies", 1);
    achievements.AddAchievementProgress("enemies", 1);
    GetNode().Destroy();
}

void Enemy::LeaveLoot() {
    const LevelBD& record = *Provider::Instance()->targetLevel;
    if (record.levelGoldDrop > 0) DropLevelGold(Position());
    DropLoot(record.levelLoot, kLootChancePerLevel * level, Position());
}

void Enemy::AdvanceKillQuest() {
    using enum SceneQuest::QuestType;
    GameScene& scene = *Level::Instance()->currentScene;
    // There may be no active quest, and only the two kill types count this death.
    const SceneQuest* quest = scene.GetActiveQuest();
    if (quest && (quest->questType == KillThemAll || quest->questType == KillWave)) scene.AddCurrentQuestProgress();
}

void Enemy::SetTarget(Ref<Player> hero, bool alsoForOther) {
    // Time runs behind the choice of the first skill, and the hero cannot move until it is made.
    if (hero && UI::Instance()->startSkillWindow->IsActive()) return;
    target = hero;
    SetActive("[OTHER]/AgressionZone", false);
    if (alsoForOther) SetTargetForOther(hero);
}

void Enemy::SetTargetForOther(Ref<Player> hero) {
    // An enemy that calls through SetTarget already has its target and is passed over. Neighbours
    // are woken without passing the call on, so it ends at the first circle.
    for (Ref<Enemy> neighbour : EnemiesWithin(Position() + kCallHeight, kCallRadius))
        if (!neighbour->target) neighbour->SetTarget(hero, /*alsoForOther=*/false);
}

void Enemy::MoveAt(Vec3 position) {
    agent->SetDestination(position);
}

void Enemy::StopMovement() {
    agent->ResetPath();
}

void Enemy::LookAt(Vec3 point) {
    TurnTowards(GetNode(), point);
}

void Enemy::Wander() {
    MoveAt(GetPositionForWander());
}

Vec3 Enemy::GetPositionForWander() const {
    // Measured from the starting place, not the current one, so wandering does not drift away.
    return VELMCommon::GetRadiusPosition(startPosition, wanderRadius);
}

}  // namespace merinth
