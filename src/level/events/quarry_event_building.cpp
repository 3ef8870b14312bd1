/*
 * Turns souls into a resource in a cycle: the hero at the door starts the work, the time runs out,
 * a product appears, and picking it up opens the door again. The door trigger stays hidden from
 * StartWork to TakeResource, so a new round has to wait until the last product is taken.
 */
#include "level/events/quarry_event_building.h"

#include "combat/countdown.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/declare.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "level/events/quarry_event.h"
#include "level/loot/level_pickup_item.h"
#include "state/items/game_item.h"
#include "state/village/village_engine.h"

namespace merinth {

ENUM(QuarryEventBulding::Type, Wood, Ore);

COMPONENT(QuarryEventBulding, Component) {
    FIELDS(isWork, totalProduced, totalTaked, type, resourceObject, generatePoint, levelEvent, emptyBuildingObject,
           enterTrigger, textSoulRequired, progressSlider, onStartWork, onCompleteWork);
    OPERATIONS(PlayerVisitDoorTrigger);
}

constexpr float kProductionTime = 25, kImprovedProductionTime = 12.5f;
constexpr Color kTooFew = Color::FromRgb(0xff4500);
constexpr const char* kReadyMark = "Icon/completeIndicator";

void QuarryEventBulding::PlayerVisitDoorTrigger() {
    // The exact price is enough: if 5 are needed, 5 souls start the work and 4 do nothing.
    if (levelEvent->soulCount >= GetNeedSoulCount()) StartWork();
}

void QuarryEventBulding::TintNeed() {
    textSoulRequired->color = levelEvent->soulCount >= GetNeedSoulCount() ? kWhite : kTooFew;
}

void QuarryEventBulding::StartWork() {
    enterTrigger->Hide();
    levelEvent->RemoveEnemySoul(GetNeedSoulCount());
    // A mine that passes this level check needs half the time, 12.5 seconds instead of 25.
    const bool isImproved = VillageEngine::Instance()->CheckBuildingLevel(VillageBuilding(), 1);
    _productionTimeCurr = _productionTimeMax = isImproved ? kImprovedProductionTime : kProductionTime;
    progressSlider->value = 1;
    SetWorking(true);
    onStartWork.Invoke();
}

void QuarryEventBulding::Update() {
    if (!isWork) return;
    if (RunsOut(_productionTimeCurr)) CompleteWork();
    // The bar runs from full to empty: with 15 of 25 seconds left it stands at 0.6.
    progressSlider->value = _productionTimeCurr / _productionTimeMax;
}

void QuarryEventBulding::CompleteWork() {
    // Clears isWork, without which Update would go on and complete the same work again.
    SetWorking(false);
    ++totalProduced;
    levelEvent->CounterOf(*this).At(kReadyMark).Show();
    Node& product = Instantiate(*resourceObject, generatePoint->Position(), generatePoint->Rotation(), GetNode());
    // The door is shown again only in TakeResource, so without this listener the mine would stay
    // shut after its first product.
    product.Require<LevelPickupItem>().onPickupEvent.AddListener(
        *this, [this](const Ref<GameItem>& resource, int count) { TakeResource(*resource, count); });
    onCompleteWork.Invoke();
    levelEvent->Require<AudioSource>().PlayOneShot(levelEvent->mineCompleteSound);
}

void QuarryEventBulding::SetWorking(bool value) {
    isWork = value;
    progressSlider->GetNode().Parent()->SetActive(value);
    // The animation is optional: a mine whose first child has none works without moving parts.
    if (Ref<Animation> machinery = GetNode().Child(0).Get<Animation>()) value ? machinery->Play() : machinery->Stop();
}

void QuarryEventBulding::TakeResource(const GameItem& resource, int count) {
    totalTaked += count;
    // The price is asked anew for the next round, before the door opens.
    textSoulRequired->text = std::to_string(GetNeedSoulCount());
    enterTrigger->Show();
    const Ref<Node> counter = levelEvent->CounterOf(resource.ident);
    // Items other than the two resources have no counter, but by now the door is already open
    // again.
    if (!counter) return;
    SetText(*counter, "_count", totalProduced);
    counter->Require<Animation>().Play();
    counter->At(kReadyMark).Hide();
}

}  // namespace merinth
