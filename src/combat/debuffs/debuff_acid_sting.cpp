/*
 * Takes fixed amounts off the hero's sword, bow and walking speed, and gives them back through the
 * same function with the sign turned. As it adds and subtracts, changes made by others in the
 * meantime survive the cancelling.
 */
#include "combat/debuffs/runtime_buff.h"
#include "combat/hero/player.h"
#include "combat/hero/player_controller.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Slows the hero's walk and both weapons.
class Debuff_AcidSting : public RuntimeBuff {
    static constexpr float kAttackSpeedLoss = 0.2f, kMoveSpeedLoss = 1.5f;

    void ApplyEffect() override { Slow(1); }
    void CancelEffect() override { Slow(-1); }

    void Slow(float doses) {
        Player& hero = runtimeTarget->Require<Player>();
        hero.bonusSwordSpeed -= doses * kAttackSpeedLoss;
        hero.bonusBowSpeed -= doses * kAttackSpeedLoss;
        hero.Require<PlayerController>().moveSpeed -= doses * kMoveSpeedLoss;
    }
};

COMPONENT(Debuff_AcidSting, RuntimeBuff) {}

}  // namespace merinth
