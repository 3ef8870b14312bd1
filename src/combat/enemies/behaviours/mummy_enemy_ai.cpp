/*
 * Switches between a staff shot, a healing cast and a blast on the ground, with _currAction
 * holding the move that Think pursues. ChooseAction draws it anew when a move ends or is broken
 * off, and every few seconds in between. The shot uses the aiming of ShootEnemyAI, healing is
 * finished by SecondAttackPROCESS, and the blast runs as a routine.
 */
#include "combat/attacks/magic_attack_point.h"
#include "combat/countdown.h"
#include "combat/damage.h"
#include "combat/enemies/behaviours/shoot_enemy_ai.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Shoots from its staff, heals wounded allies, and calls a dark blast down on the hero.
class MummyEnemyAI : public ShootEnemyAI {
public:
    // With the default delayAimMode of 1, the line follows the hero for 0.4 seconds and then stays
    // fixed for about 0.6.
    MummyEnemyAI() { timeToAimCorrect = 0.4f; }

    void OnStart() override { ChooseAction(); }
    void Think() override;
    void BeginMainAttack() override { BeginShot("StaffAttack"); }
    void MainAttackPROCESS() override;
    void SecondAttackPROCESS() override;
    void ExtraDeath() override { Withdraw(_currDarkBoomPoint); }

    float friendHeal_distance = 6;
    float friendHeal_cooldown = 12;
    Ref<Node> friendHealCast_Fx, friendHealEffect_Fx;
    float darkBoom_distance = 7;
    float darkBoom_cooldown = 5;
    Ref<Node> darkBoomCast_Fx;
    Ref<MagicAttackPoint> darkBoom_MagicPoint;
    /// Keeps it to one action: 0 the staff, 1 healing, 2 the blast.
    bool onlyOneAttack = false;
    int debugTargetAttack = 0;

private:
    enum Action { kStaff, kHeal, kBlast };

    void AbandonAction() override;
    void RaiseWeapon() override { ShowAimPath(); }

    void ChooseAction();
    void BeginHeal();
    void Heal(Enemy& patient);
    Routine CallBlast();

    int _currAction = kStaff;
    float _timerForCalculateNewAction = 6;
    // Starts above zero, so the first draw lies between staff and blast.
    float _friendHeal_runtimeCooldown = 2;
    float _darkBoom_runtimeCooldown = 0;
    Ref<Enemy> friendHeal_target;
    Ref<MagicAttackPoint> _currDarkBoomPoint;
};

COMPONENT(MummyEnemyAI, ShootEnemyAI) {
    FIELDS(friendHeal_distance, friendHeal_cooldown, friendHealCast_Fx, friendHealEffect_Fx, darkBoom_distance,
           darkBoom_cooldown, darkBoomCast_Fx, darkBoom_MagicPoint, onlyOneAttack, debugTargetAttack);
}

constexpr float kChoiceInterval = 5;
constexpr float kHealPercent = 40;
/// How far a patient may stray out of reach during the cast.
constexpr float kHealMargin = 1;
constexpr Vec3 kHealHeight{0, 1.5f, 0};
constexpr float kBlastDelay = 1.2f, kBlastRecovery = 0.1f;

void MummyEnemyAI::ChooseAction() {
    // A shot being aimed must be finished or abandoned first; otherwise the line of aim would stay
    // up while another move begins.
    if (aimMode) return;
    // The flags stand in the order of Action. The staff is ready at all times, so the draw has
    // something to pick; BeginHeal checks no cooldown itself and relies on this one.
    _currAction = onlyOneAttack ? debugTargetAttack
                                : DrawAction({true, _friendHeal_runtimeCooldown <= 0, _darkBoom_runtimeCooldown <= 0});
}

void MummyEnemyAI::Think() {
    if (_currAction == kStaff)
        PressShot(mainAttackDistance - kCloseIn);
    else if (_currAction == kHeal)
        BeginHeal();
    else if (Chase(darkBoom_distance) && _darkBoom_runtimeCooldown <= 0)
        Run(CallBlast());

    // A choice that falls due during the aim waits for its end.
    if (RunsOut(_timerForCalculateNewAction) && !aimMode) {
        _timerForCalculateNewAction = kChoiceInterval;
        ChooseAction();
    }
    CountDown(_mainCooldown);
    CountDown(_friendHeal_runtimeCooldown);
    CountDown(_darkBoom_runtimeCooldown);
}

void MummyEnemyAI::MainAttackPROCESS() {
    // The base call must come first: it clears aimMode, and with that still set ChooseAction would
    // change nothing.
    ShootEnemyAI::MainAttackPROCESS();
    ChooseAction();
}

void MummyEnemyAI::BeginHeal() {
    const auto patient = Random::PickAmong(EnemiesWithin(Position() + kHealHeight, friendHeal_distance),
                                           [this](Ref<Enemy> ally) { return ally != enemy && ally->hp < ally->maxHp; });
    // With nobody to heal, another move is drawn and the cooldown is not spent.
    if (!patient) return ChooseAction();
    friendHeal_target = *patient;
    enemy->StopMovement();
    enemy->LookAt(friendHeal_target->Position());
    _friendHeal_runtimeCooldown = friendHeal_cooldown;
    friendHealCast_Fx->Show();
    Perform("Cast");
}

void MummyEnemyAI::SecondAttackPROCESS() {
    enemy->isBusy = false;
    // A patient lost during the cast leaves the healing to the mummy itself; one more than 7 away,
    // by the defaults, means that nobody is healed.
    if (!friendHeal_target || friendHeal_target->isDeath) {
        Heal(*enemy);
    } else if (Distance(Position(), friendHeal_target->Position()) <= friendHeal_distance + kHealMargin) {
        enemy->LookAt(friendHeal_target->Position());
        Heal(*friendHeal_target);
    }
    friendHealCast_Fx->Hide();
    friendHeal_target = {};
    ChooseAction();
}

void MummyEnemyAI::Heal(Enemy& patient) {
    // With a maxHp of 100, 30 becomes 70, while 80 stops at 100.
    patient.hp = std::min(patient.maxHp, patient.hp + PercentOf(kHealPercent, patient.maxHp));
    Instantiate(*friendHealEffect_Fx, patient.At("[OTHER]")).localPosition = Vec3(0);
}

Routine MummyEnemyAI::CallBlast() {
    FaceHero();
    darkBoomCast_Fx->Show();
    _darkBoom_runtimeCooldown = darkBoom_cooldown;
    Perform("HandCast_Start");
    // Kept so that ExtraDeath can withdraw the point if the mummy dies before it goes off.
    _currDarkBoomPoint = MarkGround(*darkBoom_MagicPoint, player->GetNode(), kBlastDelay, enemy->power);
    co_await Wait(kBlastDelay);
    darkBoomCast_Fx->Hide();
    enemy->animator->SetTrigger("HandCast_End");
    co_await Wait(kBlastRecovery);
    enemy->isBusy = false;
    ChooseAction();
}

void MummyEnemyAI::AbandonAction() {
    ShootEnemyAI::AbandonAction();
    friendHealCast_Fx->Hide();
    darkBoomCast_Fx->Hide();
    friendHeal_target = {};
    ChooseAction();
}

}  // namespace merinth
