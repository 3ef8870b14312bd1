/*
 * Flips spikes between two clips at a fixed interval and hurts a hero or enemy that enters its
 * trigger.
 */
#include "level/hazards/trap1.h"

#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "level/hazards/hazard_damage.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(Trap1, Component) {
    FIELDS(delayTime, down, animator);
}

void Trap1::Update() {
    if (_timer > 0) {
        _timer -= Time::Delta();
        return;
    }
    _timer = delayTime;
    // The flag tells the present state, so it chooses the opposite movement and is turned over
    // afterwards.
    animator->Play(down ? "Trap1_UP" : "Trap1_DOWN");
    down = !down;
}

void Trap1::OnTriggerEnter(Node& other) {
    if (IsEditorOpen()) return;
    if (const auto hero = other.Get<Player>()) HurtHero(*hero);
    // A fifth of the health left, not of the maximum: 100 gives a hit of 20, 80 one of 16.
    if (const auto enemy = other.Get<Enemy>())
        enemy->Hit(enemy->hp * 0.2f, false, false, Player::WeaponTypes::SwordAndShield);
}

}  // namespace merinth
