/*
 * Late in each frame, works out which sector lies under the pointer and passes it to whichever of
 * the two windows is set. The value is rewritten continually, so the one left when the wheel rests
 * is the prize.
 */
#include "level/shrines/roulette_arrow.h"

#include "engine/scene/declare.h"
#include "level/shrines/level_roulette_window.h"
#include "level/shrines/wheel_spin.h"

namespace merinth {

COMPONENT(RouletteArrow, Component) {
    FIELDS(rouletteWindow, rouletteHubWindow);
}

void RouletteArrow::LateUpdate() {
    // The cast is to a reference, so a hub widget that is not a PrizeWheelWindow throws instead of
    // being skipped as null.
    PrizeWheelWindow* hubWindow = rouletteHubWindow ? &dynamic_cast<PrizeWheelWindow&>(*rouletteHubWindow) : nullptr;
    for (PrizeWheelWindow* window : {static_cast<PrizeWheelWindow*>(rouletteWindow.Get()), hubWindow})
        if (window) window->SetPrizePlace(SectorUnderPointer(window->Wheel(), window->SectorCount()));
}

}  // namespace merinth
