/*
 * Carries out the hero's automatic attack and the change of weapon. DetectEnemy picks the nearest
 * target and BeginMainAttack starts the clip; the damage follows separately in MainAttackHIT, and
 * EndAttack frees the hero to look for the next target. The weapon in hand decides reach, clip and
 * kind of blow, and is stored in the settings for the next level.
 */
#include "combat/attacks/impact.h"
#include "combat/attacks/projectile.h"
#include "combat/enemies/enemy.h"
#include "combat/facing.h"
#include "combat/hero/player.h"
#include "combat/sides.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/settings.h"
#include "level/interface/ui.h"
#include "level/loot/crate.h"
#include "state/common.h"
#include "state/heroes/player_character.h"

namespace merinth {
namespace {

constexpr int kSwingCount = 5;
constexpr float kSweepMargin = 0.3f;
constexpr const char* kWeaponSetting = "Active_Weapon";

/// Puts these weapons in the hands, or shows their likenesses on the back.
void Carry(const std::vector<Ref<Node>>& handSlots, Node& backSlot, bool inHand) {
    backSlot.SetActive(!inHand);
    for (Ref<Node> carried : backSlot.Children()) carried->Hide();
    for (Ref<Node> slot : handSlots) {
        slot->SetActive(inHand);
        if (Ref<Node> carried = backSlot.Find(slot->Child(0).name)) carried->Show();
    }
}

}  // namespace

void Player::DetectEnemy() {
    const float reach = currWeaponType == WeaponTypes::Bow ? GetBowAttackDistance() : swordAttackDistance;
    const Vec3 here = Position();
    const std::vector<Ref<Node>> inReach = OverlapSphere(here, reach, kTargetMask);
    // The minimum of an empty range is undefined, so this return has to come first.
    if (inReach.empty()) return;
    BeginMainAttack(*std::ranges::min(inReach, {}, [&](Ref<Node> body) { return Distance(here, body->Position()); }));
}

void Player::BeginMainAttack(Node& newTarget) {
    target = newTarget;
    _attackProcess = true;
    LookAt(newTarget.Position());
    if (currWeaponType == WeaponTypes::Bow) {
        animator->SetFloat("_attackSpeed", GetBowAttackSpeed());
        animator->SetTrigger("MainAttack");
    } else {
        animator->SetFloat("_attackSpeed", GetSwordAttackSpeed());
        attackAudioSource->PlayVaried(swordAttackSounds);
        animator->SetTrigger(fmt::format("MainAttack{}", DrawSwing()));
    }
}

// Never gives the same swing twice in a row. The start value of -1 matches no swing, so the first
// draw always stands. The loop needs at least two swings to choose from, or it would not end.
int Player::DrawSwing() {
    const int last = _lastSwordAttackAnimationIndex;
    while (_lastSwordAttackAnimationIndex == last) _lastSwordAttackAnimationIndex = Random::Between(1, kSwingCount);
    return _lastSwordAttackAnimationIndex;
}

void Player::LookAt(Vec3 point) {
    TurnTowards(GetNode(), point);
}

void Player::MainAttackHIT() {
    // The target may have died between the start of the clip and this moment; the blow is then
    // lost.
    if (!target || target->IsDestroyed()) return;
    const bool isCrit = Common::IsSuccesfullChance(GetCriticalChance());
    if (currWeaponType == WeaponTypes::Bow)
        ShootArrow(isCrit);
    else
        StrikeWithSword(isCrit);
}

void Player::ShootArrow(bool isCrit) {
    const Common& common = *Common::Instance();
    Node& flying = Instantiate(*common.arrowFab, character->bowHandSlot.at(0)->Position());
    // Aimed once, at the chest where the target stands now; power and crit are settled at launch
    // too.
    flying.LookAt(target->Position() + kChestHeight);
    Projectile& arrow = flying.Require<Projectile>();
    arrow.shooter = GetNode();
    arrow.InitializeProjectile(GetBowPower(), isCrit, arrowBomb, common.arrowExplosionFab);
    attackAudioSource->PlayVaried(bowAttackSounds);
}

void Player::StrikeWithSword(bool isCrit) {
    // A kill may end the attack, and with it `target`.
    const Ref<Node> struck = target;
    // Read before the blow, which may destroy the body that the sweep is centred on.
    const Vec3 centre = struck->Position() + kChestHeight;
    if (Ref<Enemy> enemy = struck->Get<Enemy>())
        enemy->Hit(GetSwordPower(), isCrit, /*fromPlayer=*/true, WeaponTypes::SwordAndShield);
    else if (Ref<Crate> crate = struck->Get<Crate>())
        crate->BreakThisCrate();
    if (wildSweep)
        Splash(centre, GetSwordAttackDistance() + kSweepMargin, GetSwordPower(), WeaponTypes::SwordAndShield, struck);
}

void Player::EndAttack() {
    target = {};
    _attackProcess = false;
}

void Player::ResumeStoredWeapon() {
    // Any stored value other than the bow's gives the sword and shield.
    const bool isBow = Settings::GetInt(kWeaponSetting) == static_cast<int>(WeaponTypes::Bow);
    SetActiveWeapon(isBow ? WeaponTypes::Bow : WeaponTypes::SwordAndShield);
}

void Player::SetActiveWeapon(WeaponTypes weapon) {
    currWeaponType = weapon;
    ShowWeapons();
    Settings::SetInt(kWeaponSetting, static_cast<int>(weapon));
    // The new controller can cut off the clip under way before it reaches EndAttack. Left set, the
    // flag would keep Update from ever looking for a target again.
    _attackProcess = false;
}

// Needs the model built, since the slots belong to the character and the controller goes to its
// animator.
void Player::ShowWeapons() {
    const bool isBow = currWeaponType == WeaponTypes::Bow;
    Node& button = *UI::Instance()->buttonSwitchWeapon;
    button.Child(0).SetActive(!isBow);
    button.Child(1).SetActive(isBow);
    button.Require<Animation>().Play();

    Carry(character->swordHandSlot, *character->swordBagSlot, /*inHand=*/!isBow);
    Carry(character->bowHandSlot, *character->bowBagSlot, /*inHand=*/isBow);
    animator->controller = isBow ? bowAnimations : swordAndShieldAnimations;
    Common& common = *Common::Instance();
    common.PlaySound(isBow ? common.soundDrawBow : common.soundDrawSword);
}

void Player::SwitchActiveWeapon() {
    SetActiveWeapon(currWeaponType == WeaponTypes::Bow ? WeaponTypes::SwordAndShield : WeaponTypes::Bow);
}

void Player::Teleport(const Node& place) {
    NavAgent& agent = Require<NavAgent>();
    // Switched off during the jump so that the agent does not steer against the new position, and
    // then takes up from there.
    agent.SetEnabled(false);
    GetNode().SetPosition(place.Position());
    GetNode().SetRotation(place.Rotation());
    agent.SetEnabled(true);
}

}  // namespace merinth
