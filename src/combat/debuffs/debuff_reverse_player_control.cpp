#include "combat/debuffs/runtime_buff.h"
#include "combat/hero/player_controller.h"
#include "engine/scene/declare.h"
#include "level/interface/move_area.h"
#include "state/common.h"

namespace merinth {

/// Makes the hero walk against the stick.
class Debuff_ReversePlayerControl : public RuntimeBuff {
    static constexpr Vec3 kInformerHeight{0, 2.2f, 0};

    void ApplyEffect() override {
        Instantiate(*Common::Instance()->controlInverseInformer, Position() + kInformerHeight);
        Reverse(true);
    }
    void CancelEffect() override { Reverse(false); }

    // The stick is let go first, so that the hero does not bolt the other way.
    void Reverse(bool value) {
        PlayerController& controller = runtimeTarget->Require<PlayerController>();
        controller.moveArea->ClearInput();
        controller.SetActiveReverseMode(value);
    }
};

COMPONENT(Debuff_ReversePlayerControl, RuntimeBuff) {}

}  // namespace merinth
