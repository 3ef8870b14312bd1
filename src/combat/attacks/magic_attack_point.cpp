/*
 * Counts down on a ground mark while trigger events keep a list of the heroes inside it, then
 * strikes those still listed. Initialize has to come first, as Update does nothing until it has
 * set the flag. The same flag tells Withdraw that the strike is still to come.
 */
#include "combat/attacks/magic_attack_point.h"

#include "combat/hero/player.h"
#include "engine/scene/declare.h"
#include "state/common.h"
#include "toolkit/behaviours/timers.h"

namespace merinth {

COMPONENT(MagicAttackPoint, Component) {
    FIELDS(executeTime, damage, critChance, executeFX, backSprite, fillSprite, destroyTimer, initialized);
}

void MagicAttackPoint::Initialize(Ref<Node> caster, float timer, float newDamage, float newCritChance) {
    owner = caster;
    executeTime = timer;
    damage = newDamage;
    critChance = newCritChance;
    initialized = true;
    GetNode().Show();
}

// The strike falls on the frame after the one whose time fills the mark, so that a full mark is seen once.
void MagicAttackPoint::Update() {
    if (!initialized) return;
    if (_time >= executeTime) return Strike();
    _time += Time::Delta();
    // Half a second into a mark of 2 seconds, the fill stands at scale 0.25.
    fillSprite->localScale = Vec3(Clamp01(Ratio(_time, executeTime)));
}

void MagicAttackPoint::OnTriggerEnter(Node& other) {
    if (Ref<Player> hero = other.Get<Player>()) players.push_back(hero);
}

void MagicAttackPoint::OnTriggerExit(Node& other) {
    std::erase(players, other.Get<Player>());
}

void MagicAttackPoint::Strike() {
    // From here on Withdraw leaves the mark alone, so its effect can play out and destroyTimer
    // takes over.
    initialized = false;
    for (Ref<Player> hero : players)
        hero->Hit(damage, Common::IsSuccesfullChance(critChance), /*allowDefence=*/true, /*allowEvasion=*/true);
    executeFX->Show();
    backSprite->Hide();
    fillSprite->Hide();
    destroyTimer->SetEnabled(true);
    SetEnabled(false);
}

void Withdraw(Ref<MagicAttackPoint> mark) {
    if (mark && mark->initialized) mark->GetNode().Destroy();
}

}  // namespace merinth
