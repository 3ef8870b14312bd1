#pragma once

#include "combat/enemies/enemy_ai.h"

namespace merinth {

/// The plain fighter, and the melee blow of every kind that has one: it closes in, winds up, and hits the hero if they
/// are still in reach.
class MainEnemyAI : public EnemyAI {
public:
    void Think() override;
    void BeginMainAttack() override;
    void MainAttackPROCESS() override;

    /// Marks the blow's reach on the ground during the wind-up. Optional.
    Ref<Node> mainAttackMarker;

protected:
    /// An ordinary blow lands this much further than it can begin.
    static constexpr float kBlowMargin = 0.3f;

    void AbandonAction() override;
    /// Chases to within `reach`, and begins the blow once its cooldown is over.
    void PressMainAttack(float reach);
    void LandBlow(float margin = kBlowMargin);

private:
    void ShowMarker(bool value);
};

}  // namespace merinth
