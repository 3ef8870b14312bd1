/*
 * Puts a debuff on the hero some time after they enter a zone and takes it off some time after
 * they leave. Both waits share one routine handle, so a new call replaces the wait that is still
 * pending. A hero who leaves after 0.3 seconds never gets the debuff, as the removal has taken the
 * place of the 0.5 second wait.
 */
#include "level/hazards/totem_reverse.h"

#include "combat/debuffs/runtime_buff.h"
#include "combat/hero/player.h"
#include "engine/scene/declare.h"
#include "engine/scene/xml_attributes.h"

namespace merinth {
namespace {

// Long enough that brushing past the zone, or out of it, does nothing.
constexpr Seconds kReverseDelay{0.5f};
constexpr Seconds kRestoreDelay{0.7f};

}  // namespace

COMPONENT(TotemReverse, Component) {
    FIELDS(reverseDebuff, isBoxTrigger);
    OPERATIONS(ApplyReverseEffectToPlayer, RemoveReverseEffectFromPlayer, EventAfterImport);
}

void TotemReverse::ApplyReverseEffectToPlayer() {
    Restart(reverseModeActivatorRoutine, ReverseAfterDelay());
}
void TotemReverse::RemoveReverseEffectFromPlayer() {
    Restart(reverseModeActivatorRoutine, RestoreAfterDelay());
}

Routine TotemReverse::ReverseAfterDelay() {
    co_await Wait(kReverseDelay);
    Player::Instance()->ApplyDebuf(*reverseDebuff);
}

Routine TotemReverse::RestoreAfterDelay() {
    co_await Wait(kRestoreDelay);
    Player::Instance()->RemoveDebuff(reverseDebuff->ident);
}

void TotemReverse::EventAfterImport() {
    SetActive("Trigger_Box", isBoxTrigger);
    SetActive("Trigger_Circle", !isBoxTrigger);
}

void TotemReverse::ExchangeSettings(XmlAttributes attributes) {
    // References to the live scales let the same calls save and load the zone sizes.
    Vec3& circle = At("Trigger_Circle").localScale;
    Vec3& box = At("Trigger_Box").localScale;
    attributes.Required("IsBoxTrigger", isBoxTrigger);
    attributes.Required("Circle_Size", circle.x);
    attributes.Required("Box_Size_x", box.x);
    attributes.Required("Box_Size_z", box.z);
    // One attribute holds the circle's size, so z has to follow x to keep it round.
    circle.z = circle.x;
}

}  // namespace merinth
