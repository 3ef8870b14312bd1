#pragma once

#include "combat/enemies/enemy_ai.h"

namespace merinth {

class GroundMarker;

/// Shows a line of aim that first follows the hero and then stays, and shoots along it.
class ShootEnemyAI : public EnemyAI {
public:
    void Think() override;
    void BeginMainAttack() override { BeginShot("MainAttack"); }
    void MainAttackPROCESS() override;
    void ShowAimPath() override;

    /// From the start of aiming to the shot.
    float delayAimMode = 1;
    /// How long the line follows the hero.
    float timeToAimCorrect = 0;
    Ref<Node> projectilePoint;
    Ref<Projectile> projectileFab;
    Ref<GroundMarker> aimPath;
    bool bombEffect = false;
    Ref<Node> bombFX;
    bool aimMode = false;

protected:
    void AbandonAction() override;
    /// Chases to within `reach`, aims once the cooldown is over, and begins the shot.
    void PressShot(float reach);
    /// Gets the line shown, here by way of the clip's event.
    virtual void RaiseWeapon();
    void BeginShot(const std::string& trigger);

private:
    void HoldAim();

    float _delayTimer = 0;
    float _aimCorrectTime = 0;
};

}  // namespace merinth
