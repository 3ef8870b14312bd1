/*
 * Holds what chests and pickups share: the tie to the level's record, the idle routine and the
 * action button. Subclasses call FollowRecord() when enabled and MarkTaken() once the reward is
 * given, so that a later visit finds the spot taken. The button is offered only while _used is
 * false.
 */
#include "level/loot/loot_spot.h"

#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "level/interface/ui.h"
#include "state/catalogue/level_bd.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(LootSpot, HeroZone) {
    FIELDS(ident, requiredDifficultForShow, item, pickupInformer3d, animationComponent, _used);
    OPERATIONS(Interact, SetUsed);
}

LevelStaticLoot* LootSpot::Record() const {
    return Provider::Instance()->targetLevel->FindStaticLoot(ident);
}

void LootSpot::FollowRecord() {
    const LevelStaticLoot* record = Record();
    const bool fitsDifficulty = requiredDifficultForShow == Provider::Difficult::None ||
                                requiredDifficultForShow == Provider::Instance()->levelDifficult;
    // This test comes first, so a taken spot that belongs to another difficulty is hidden rather
    // than shown as taken.
    if (!record || !fitsDifficulty)
        GetNode().Hide();
    else if (record->isComplete)
        SetUsed();
}

void LootSpot::MarkTaken() const {
    // A spot without a record is left unmarked.
    if (LevelStaticLoot* record = Record()) record->isComplete = true;
}

void LootSpot::SetUsed() {
    _used = true;
    StopAllRoutines();
}

Routine LootSpot::PlayIdleEvery(float seconds) {
    while (true) {
        co_await WaitReal(seconds);
        animationComponent->Play("Idle");
    }
}

void LootSpot::OnHeroEnter() {
    if (!_used) UI::Instance()->ShowButtonAction(GetNode(), VELMLocalizator::GetUpperText(ActionText()));
}

void LootSpot::OnHeroExit() {
    if (!_used) UI::Instance()->buttonAction->Hide();
}

}  // namespace merinth
