/*
 * Lets an idle enemy notice the hero: while the hero is inside the trigger, a ray goes from eye
 * height to the hero once per look interval, and a clear view makes the owner and its idle
 * neighbours take up the hunt.
 */
#include "combat/enemies/enemy_agressive_area.h"

#include "combat/countdown.h"
#include "combat/enemies/enemy.h"
#include "combat/sides.h"
#include "engine/physics/physics.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(EnemyAgressiveArea, Component) {
    FIELDS(owner);
}

constexpr Vec3 kEyeHeight{0, 0.6f, 0};
constexpr Vec3 kSpottedHeight{0, 0.5f, 0};
constexpr float kSightRange = 10;

void EnemyAgressiveArea::Update() {
    CountDown(_checkDelayTimer);
}

void EnemyAgressiveArea::OnTriggerStay(Node& other) {
    if (_checkDelayTimer > 0 || other.tag != kPlayerTag) return;
    _checkDelayTimer = kLookInterval;
    const Vec3 eye = Position() + kEyeHeight;
    // Scenery is in the mask so that a wall in between is met first and hides the hero.
    const auto seen = Raycast(eye, other.Position() + kSpottedHeight - eye, kSightRange, kSceneryMask | kHeroMask);
    if (seen && seen->node->tag == kPlayerTag) owner->SetTarget(Player::Instance(), /*alsoForOther=*/true);
}

}  // namespace merinth
