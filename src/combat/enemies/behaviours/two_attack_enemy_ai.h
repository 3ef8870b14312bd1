#pragma once

#include <optional>

#include "combat/enemies/behaviours/main_enemy_ai.h"

namespace merinth {

/// A fighter that settles on its blow or its special move, and keeps to that until the move has ended.
class TwoAttackEnemyAI : public MainEnemyAI {
public:
    void EndBusy() override;

protected:
    TwoAttackEnemyAI() = default;
    void AbandonAction() override;
    /// With nothing settled yet, it takes the special move with this chance in percent, if that is ready.
    bool WantsSecondAttack(bool isReady, float chance);

private:
    enum class AttackType { Main, Second };

    std::optional<AttackType> currAttackType;
};

}  // namespace merinth
