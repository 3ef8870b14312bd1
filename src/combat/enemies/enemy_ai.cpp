/*
 * Gives the concrete enemy behaviours their shared steps: drawing an action, closing in, starting
 * a clip, shooting and marking the ground. An action makes the body busy through Perform, and no
 * further thinking happens until EndBusy or OnDisable clears that flag. Damage and crit chance
 * come from the body, so its bonuses count here too.
 */
#include "combat/enemies/enemy_ai.h"

#include "combat/attacks/magic_attack_point.h"
#include "combat/attacks/projectile.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/declare.h"
#include "state/common.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(EnemyAI, Component) {
    FIELDS(mainAttackDistance, mainAttackCooldown, _mainCooldown, attackAudioSource, mainAttackSounds);
}

void EnemyAI::OnCreate() {
    enemy = Require<Enemy>();
}

void EnemyAI::Start() {
    if (IsEditorOpen()) return;
    player = Player::Instance();
    OnStart();
}

void EnemyAI::OnDisable() {
    if (!enemy) return;
    StopAllRoutines();
    // The clip that would have ended the action may not finish now; a flag left set would keep the
    // unit from ever thinking again.
    enemy->isBusy = false;
    AbandonAction();
}

int EnemyAI::DrawAction(const std::vector<bool>& isReady) {
    std::vector<int> ready;
    for (int action = 0; action < std::ssize(isReady); ++action)
        if (isReady[action]) ready.push_back(action);
    return Random::Pick(ready);
}

float EnemyAI::DistanceToHero() const {
    return Distance(Position(), player->Position());
}

void EnemyAI::FaceHero() {
    enemy->LookAt(player->Position());
}

// Has to be asked again while it answers false, since it walks to where the hero stood at the
// call.
bool EnemyAI::Chase(float reach) {
    if (DistanceToHero() <= reach) {
        enemy->StopMovement();
        return true;
    }
    // It halts at its main reach, or at this shorter one, which it would otherwise never come within.
    enemy->agent->stoppingDistance = std::min(mainAttackDistance, reach);
    enemy->MoveAt(player->Position());
    return false;
}

void EnemyAI::Perform(const std::string& trigger) {
    enemy->isBusy = true;
    enemy->animator->SetTrigger(trigger);
}

// The main cooldown stands still while the unit is busy, so the default 1 s runs in full after the
// clip.
void EnemyAI::BeginBlow(const std::string& trigger) {
    FaceHero();
    _mainCooldown = mainAttackCooldown;
    Perform(trigger);
}

bool EnemyAI::RollCrit() const {
    return Common::IsSuccesfullChance(enemy->critChance);
}

void EnemyAI::PlayAttackSound() {
    if (attackAudioSource) attackAudioSource->PlayVaried(mainAttackSounds);
}

void EnemyAI::Shoot(const Projectile& missile, const Node& muzzle, bool bomb, Ref<Node> bombFx) {
    Projectile& shot = Instantiate(missile, muzzle.Position(), muzzle.Rotation());
    shot.shooter = GetNode();
    shot.InitializeProjectile(enemy->GetAttackPower(), RollCrit(), bomb, bombFx);
}

// Unlike Shoot, which rolls the crit at launch, this hands over the chance itself.
MagicAttackPoint& EnemyAI::MarkGround(const MagicAttackPoint& mark, const Node& place, float delay, float damage) {
    MagicAttackPoint& placed = Instantiate(mark, place.Position(), place.Rotation());
    placed.Initialize(GetNode(), delay, damage, enemy->critChance);
    return placed;
}

}  // namespace merinth
