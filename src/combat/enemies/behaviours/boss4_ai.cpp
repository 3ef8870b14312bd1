/*
 * Drives a boss that draws one of three attacks and presses it from Think frame by frame. A new
 * draw comes every 4 seconds and after each attack, but not while a missile or ring is being
 * prepared. The missile is let go by an event of its clip, whereas the ring ends by its own timer.
 */
#include "combat/attacks/magic_attack_point.h"
#include "combat/attacks/projectile.h"
#include "combat/countdown.h"
#include "combat/enemies/behaviours/main_enemy_ai.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/ground_marker.h"
#include "engine/scene/declare.h"

namespace merinth {

/// A boss with three attacks: a blow, an aimed missile, and a ring of ground strikes.
class Boss4AI : public MainEnemyAI {
public:
    // Both special cooldowns start at 0, so the first draw already offers all three attacks.
    void OnStart() override { ChooseAttack(); }
    void Think() override;
    void MainAttackPROCESS() override;
    void BeginSecondAttack() override;
    void SecondAttackPROCESS() override;
    void BeginThirdAttack() override;
    void ThirdAttackPROCESS() override;

    float attack2_cooldown = 7;
    float attack2_distance = 0;
    Ref<GroundMarker> attack2_aimPath;
    Ref<Projectile> attack2_projectileFab;
    /// The flash, and the place that the missile leaves.
    Ref<Node> attack2_fx;
    float attack3_cooldown = 7;
    float attack3_distance = 0;
    /// Its children are the places struck.
    Ref<Node> attack3_attackPoints;
    Ref<MagicAttackPoint> attack3_magicAttackFab;

private:
    // The order must match the list that ChooseAttack gives to DrawAction, whose result is
    // compared with these values.
    enum Attack { kBlow, kMissile, kRing };
    static constexpr float kChoiceInterval = 4;

    void AbandonAction() override;

    void ChooseAttack();
    void PressMissile();
    void PressRing();

    int currAttackType = kBlow;
    float _timerForCalculateNewAttack = kChoiceInterval;
    bool _attack2_aimMode = false, _attack3_aimMode = false;
    float _attack2_aimModeTime = 0;
    float _attack2_delayBeforeAttack = 0, _attack3_delayBeforeAttack = 0;
    float _attack2_cooldown = 0, _attack3_cooldown = 0;
};

COMPONENT(Boss4AI, MainEnemyAI) {
    FIELDS(attack2_cooldown, attack2_distance, attack2_aimPath, attack2_projectileFab, attack2_fx, attack3_cooldown,
           attack3_distance, attack3_attackPoints, attack3_magicAttackFab);
}

constexpr float kMissileCloseIn = 1.5f;
constexpr float kAimFollowTime = 0.6f, kAimHoldTime = 0.4f;
constexpr Color kFollowingAim{1, 0.2f, 0.5f, 0.5f};
constexpr Color kFixedAim{1, 0.21f, 0.21f, 0.69f};
constexpr float kRingDelay = 1.5f;

void Boss4AI::ChooseAttack() {
    // The delays run only inside PressMissile and PressRing, so a change of attack now would leave
    // them standing and the preparation half done.
    if (_attack2_aimMode || _attack3_aimMode) return;
    currAttackType = DrawAction({true, _attack2_cooldown <= 0, _attack3_cooldown <= 0});
}

void Boss4AI::Think() {
    switch (currAttackType) {
        case kMissile: PressMissile(); break;
        case kRing: PressRing(); break;
        default: PressMainAttack(mainAttackDistance - kCloseIn);
    }
    if (ComesRound(_timerForCalculateNewAttack, kChoiceInterval)) ChooseAttack();
    // The cooldowns fall whichever attack is chosen, so the specials recover during the blows.
    CountDown(_mainCooldown);
    CountDown(_attack2_cooldown);
    CountDown(_attack3_cooldown);
}

void Boss4AI::MainAttackPROCESS() {
    LandBlow(/*margin=*/0);
    ChooseAttack();
}

// Works in stages spread over frames: chase until near enough and cooled down, turn with the hero
// for 0.6 seconds, then keep the direction for 0.4 seconds before the clip starts.
void Boss4AI::PressMissile() {
    if (!_attack2_aimMode) {
        if (Chase(attack2_distance - kMissileCloseIn) && _attack2_cooldown <= 0) BeginSecondAttack();
    } else if (!RunsOut(_attack2_aimModeTime)) {
        FaceHero();
    } else {
        // The first timer stays at 0 or below once it has run out, so later frames come straight
        // to this branch.
        attack2_aimPath->color = kFixedAim;
        if (!RunsOut(_attack2_delayBeforeAttack)) return;
        // Cleared before the clip, so that the ChooseAttack call in SecondAttackPROCESS can draw
        // again.
        _attack2_aimMode = false;
        Perform("SecondAttack");
    }
}

void Boss4AI::BeginSecondAttack() {
    FaceHero();
    // Starts with the aiming and not with the shot: of a cooldown of 7, about 6 seconds are left
    // when the clip begins.
    _attack2_cooldown = attack2_cooldown;
    _attack2_aimModeTime = kAimFollowTime;
    _attack2_delayBeforeAttack = kAimHoldTime;
    _attack2_aimMode = true;
    attack2_aimPath->color = kFollowingAim;
    attack2_aimPath->GetNode().Show();
}

void Boss4AI::SecondAttackPROCESS() {
    attack2_aimPath->GetNode().Hide();
    Shoot(*attack2_projectileFab, *attack2_fx);
    attack2_fx->Show();
    ChooseAttack();
}

void Boss4AI::PressRing() {
    if (!_attack3_aimMode) {
        if (Chase(attack3_distance) && _attack3_cooldown <= 0) BeginThirdAttack();
    } else if (RunsOut(_attack3_delayBeforeAttack)) {
        ThirdAttackPROCESS();
    }
}

void Boss4AI::BeginThirdAttack() {
    FaceHero();
    _attack3_cooldown = attack3_cooldown;
    // The marks below get the same 1.5 seconds, so the boss is released at about the moment they
    // strike.
    _attack3_delayBeforeAttack = kRingDelay;
    _attack3_aimMode = true;
    enemy->animator->SetTrigger("ThirdAttack");
    for (Ref<Node> place : attack3_attackPoints->Children())
        MarkGround(*attack3_magicAttackFab, *place, kRingDelay, enemy->GetAttackPower());
}

// Deals no damage itself, as the marks laid in BeginThirdAttack strike by their own timers. It
// frees the boss for the next attack.
void Boss4AI::ThirdAttackPROCESS() {
    _attack3_aimMode = false;
    enemy->isBusy = false;
    ChooseAttack();
}

void Boss4AI::AbandonAction() {
    MainEnemyAI::AbandonAction();
    // If a mode stayed set while the blow is current, ChooseAttack would keep returning early and
    // the boss would stay with the blow.
    _attack2_aimMode = _attack3_aimMode = false;
    attack2_aimPath->GetNode().Hide();
    currAttackType = kBlow;
}

}  // namespace merinth
