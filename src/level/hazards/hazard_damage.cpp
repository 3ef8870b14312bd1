#include "level/hazards/hazard_damage.h"

#include "combat/enemies/enemy.h"
#include "combat/sides.h"
#include "state/upper_floors.h"

namespace merinth {

void HurtHero(Player& hero, float percent) {
    if (!hero.isDeath) hero.Hit(hero.GetMaxHP() * percent / 100, false, false, false);
}

bool HurtWithTurret(Node& victim, Player::WeaponTypes weapon) {
    if (victim.tag != kPlayerTag && victim.tag != kEnemyTag) return false;
    // Turrets run in the editor too, where the units are only figures.
    if (IsEditorOpen()) return true;
    if (const auto hero = victim.Get<Player>()) HurtHero(*hero);
    if (const auto enemy = victim.Get<Enemy>()) enemy->Hit(enemy->maxHp * 0.1f, false, false, weapon);
    return true;
}

}  // namespace merinth
