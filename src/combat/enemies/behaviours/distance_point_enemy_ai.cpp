/*
 * Runs a caster that closes in, shows its casting effect and starts a clip, whose event leads to a
 * mark under the hero. The mark then strikes by its own timer. One that is still counting is
 * withdrawn through ExtraDeath.
 */
#include "combat/attacks/magic_attack_point.h"
#include "combat/countdown.h"
#include "combat/enemies/enemy_ai.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"

namespace merinth {

/// A caster that marks the ground under the hero for a delayed strike.
class DistancePointEnemyAI : public EnemyAI {
public:
    void Think() override;
    void EndBusy() override;
    void MainAttackPROCESS() override;
    void ExtraDeath() override { Withdraw(currPoint); }

    Ref<MagicAttackPoint> magicPoint;
    float pointTimer = 0;
    Ref<Node> castFX;

private:
    void AbandonAction() override { castFX->Hide(); }

    Ref<MagicAttackPoint> currPoint;
};

COMPONENT(DistancePointEnemyAI, EnemyAI) {
    FIELDS(magicPoint, pointTimer, castFX);
}

/// Keeps several casters from marking the very same spot.
constexpr float kLongestHesitation = 0.4f;

void DistancePointEnemyAI::Think() {
    if (Chase(mainAttackDistance) && _mainCooldown <= 0) {
        castFX->Show();
        BeginBlow("MainAttack");
    }
    CountDown(_mainCooldown);
}

void DistancePointEnemyAI::MainAttackPROCESS() {
    PlayAttackSound();
    // The hero's node and the enemy's power are read when the wait is over and not at the clip's
    // event, so steps taken in between count.
    After(Random::Range(0.f, kLongestHesitation),
          [this] { currPoint = MarkGround(*magicPoint, player->GetNode(), pointTimer, enemy->power); });
}

void DistancePointEnemyAI::EndBusy() {
    EnemyAI::EndBusy();
    castFX->Hide();
}

}  // namespace merinth
