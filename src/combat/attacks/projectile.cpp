/*
 * Moves a projectile straight ahead and settles what its trigger touches. InitializeProjectile
 * arms it through the work flag, and until then neither Update nor the trigger acts. The tag of
 * the touched body picks the outcome: enemies, heroes, crates, walls and floors end the flight in
 * Vanish, and other tags are flown through.
 */
#include "combat/attacks/projectile.h"

#include "combat/attacks/impact.h"
#include "combat/attacks/model_animation.h"
#include "combat/enemies/enemy.h"
#include "combat/sides.h"
#include "engine/scene/declare.h"
#include "level/loot/crate.h"

namespace merinth {

ENUM(Projectile::Owner, None, Player, Enemy);

COMPONENT(Projectile, Component) {
    FIELDS(work, owner, speed, damage, isCrit, isBomb, bombFx, fxAfterDestroy);
}

/// Further than any sub-scene is wide, and short of the next one.
constexpr float kLongestFlight = 50;
constexpr float kBlastAtEnemy = 2.3f, kBlastAtCrate = 2.5f;
constexpr float kStuckDepth = 0.3f;

void Projectile::InitializeProjectile(float newDamage, bool crit, bool bomb, Ref<Node> bombEffect,
                                      Ref<Node> newTarget) {
    damage = newDamage;
    isCrit = crit;
    isBomb = bomb;
    bombFx = bombEffect;
    target = newTarget;
    work = true;
    GetNode().Show();
}

void Projectile::Update() {
    if (!work) return;
    Node& node = GetNode();
    const float step = speed * Time::Delta();
    node.SetPosition(node.Position() + node.Forward() * step);
    // The limit is on distance and not on time, so it holds at whatever speed: at 25 units a
    // second the flight ends after about 2 seconds.
    flown += step;
    if (flown > kLongestFlight) node.Destroy();
}

void Projectile::OnTriggerEnter(Node& other) {
    if (!work || shooter == other) return;
    if (other.tag == kEnemyTag) {
        // A projectile that is not the hero's does no harm here, yet it still ends, because Vanish
        // below runs for this tag whoever the owner is.
        if (owner == Owner::Player) StrikeEnemy(other.Require<Enemy>());
    } else if (other.tag == kPlayerTag) {
        if (owner != Owner::Player)
            other.Require<Player>().Hit(damage, isCrit, /*allowDefence=*/true, /*allowEvasion=*/true);
    } else if (other.tag == kCrateTag) {
        other.Require<Crate>().BreakThisCrate();
        if (isBomb) Explode(kBlastAtCrate, other);
    } else if (other.tag != kWallTag && other.tag != kFloorTag) {
        return;
    }
    Vanish();
}

void Projectile::StrikeEnemy(Enemy& enemy) {
    enemy.Hit(damage, isCrit, /*fromPlayer=*/true, Player::WeaponTypes::Bow);
    // Asked after the hit, which may have killed the enemy; a dead one gets no arrow stuck in it.
    if (!enemy.isDeath) StickIn(enemy);
    if (isBomb) Explode(kBlastAtEnemy, enemy.GetNode());
}

void Projectile::StickIn(const Enemy& enemy) {
    const ModelAnimation& model = enemy.GetNode().Child(0).Require<ModelAnimation>();
    const Node& node = GetNode();
    const Vec3 place = node.Position() + model.enemyArrowsObjOffset + node.Forward() * kStuckDepth;
    // Copies only the first child and not the node that carries this component, so the stuck arrow
    // does not fly on.
    Instantiate(node.Child(0), place, node.Rotation())
        .SetParent(model.enemyArrowsObjContainer, /*keepWorldPlace=*/true);
}

void Projectile::Explode(float radius, Ref<Node> spared) {
    Instantiate(*bombFx, Position());
    Splash(Position() + kChestHeight, radius, damage, Player::WeaponTypes::Bow, spared);
}

void Projectile::Vanish() {
    // Cleared at once, so that a further trigger call before the node is gone hits nothing.
    work = false;
    if (fxAfterDestroy) Instantiate(*fxAfterDestroy, Position(), GetNode().Rotation()).Show();
    GetNode().Destroy();
}

}  // namespace merinth
