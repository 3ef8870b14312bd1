/*
 * Keeps the spinning head, the damage zones and the animation of a bladed turret in step with one
 * work flag. Loading settings goes through the same setters as play does, while EventAfterImport
 * sets the idle pose directly, without a clip.
 */
#include "level/hazards/sword_turret.h"

#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/scene/xml_attributes.h"
#include "level/hazards/hazard_damage.h"
#include "toolkit/behaviours/auto_rotate_object.h"

namespace merinth {

COMPONENT(SwordTurret, Component) {
    FIELDS(work, ident, rotationSpeed, swordObjects, hitColliders, activateAnimationName, deactivateAnimationName);
    OPERATIONS(SetWork, SetRotationSpeed, SendDamage, EventAfterImport);
}

void SwordTurret::Start() {
    SetRotationSpeed(rotationSpeed);
    // Only the idle state is applied here; a working turret starts with its head and zones as its
    // object has them.
    if (!work) SetWork(false);
}

void SwordTurret::SetWork(bool value) {
    work = value;
    At("m/head").Require<AutoRotateObject>().SetEnabled(work);
    // The zones go off together with the blades, so a stopped turret does not hurt.
    for (const auto& zone : hitColliders) zone->SetActive(work);
    Require<Animation>().Play(work ? activateAnimationName : deactivateAnimationName);
}

void SwordTurret::SetRotationSpeed(float value) {
    rotationSpeed = value;
    At("m/head").Require<AutoRotateObject>().offset = {0, value, 0};
}

void SwordTurret::SendDamage(Ref<Node> target) {
    HurtWithTurret(*target, Player::WeaponTypes::SwordAndShield);
}

void SwordTurret::EventAfterImport() {
    for (const auto& zone : hitColliders) zone->SetActive(work);
    if (work) return;
    for (const auto& blade : swordObjects) {
        blade->localScale = {1, 1, 0.6f};
        blade->Child(0).localPosition = {0, 0, -1};
    }
}

void SwordTurret::ExchangeSettings(XmlAttributes attributes) {
    attributes.Text("Ident", ident);
    attributes.Required("IsWork", work);
    attributes.Required("Speed", rotationSpeed);
    // Saving must not touch the turret. After reading, the setters carry the new values to the
    // head, the zones and the clip.
    if (!attributes.IsReading()) return;
    SetWork(work);
    SetRotationSpeed(rotationSpeed);
}

}  // namespace merinth
