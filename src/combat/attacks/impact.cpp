/*
 * Creates the sparks of a landed blow and spreads part of its damage around it. Enemies and crates
 * are found by two separate searches, and both leave out the struck body.
 */
#include "combat/attacks/impact.h"

#include "combat/damage.h"
#include "combat/sides.h"
#include "engine/physics/physics.h"
#include "level/loot/crate.h"
#include "state/common.h"

namespace merinth {

constexpr float kSplashPercent = 20;

void ShowImpact(Vec3 position, bool isCrit) {
    const Common& common = *Common::Instance();
    Instantiate(isCrit ? *common.dmgCritFx : *common.dmgFx, position);
}

void Splash(Vec3 centre, float radius, float blow, Player::WeaponTypes weapon, Ref<Node> struck) {
    // A blow of 50 costs each neighbour 20 * 50 / 100 = 10 before the enemy's own reckoning in
    // Hit.
    for (Ref<Enemy> enemy : EnemiesWithin(centre, radius))
        if (struck != enemy->GetNode() && !enemy->isDeath)
            enemy->Hit(PercentOf(kSplashPercent, blow), /*isCrit=*/false, /*fromPlayer=*/true, weapon);
    for (Ref<Node> body : OverlapSphere(centre, radius, kTargetMask))
        if (body != struck && body->tag == kCrateTag) body->Require<Crate>().BreakThisCrate();
}

}  // namespace merinth
