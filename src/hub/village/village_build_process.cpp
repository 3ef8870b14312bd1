/*
 * Shows a building's new model with a dust effect and lifts it out of the ground frame by frame,
 * then brings back the village screen, which BuildNextLevel has hidden.
 */
#include "hub/village/village_build_process.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"
#include "hub/village/village_screen.h"

namespace merinth {
namespace {

constexpr Seconds kAdmiringTime{0.6f};

}  // namespace

COMPONENT(VillageBuildProcess, Component) {
    FIELDS(processSpeed);
}

void VillageBuildProcess::StartBuildAnimationProcess(VillageScreen& screen) {
    Require<VillageBuilding>().ShowModel();
    Instantiate(*screen.buildProcessDustFX, Position(), screen.buildProcessDustFX->Rotation()).Show();
    Run(Rise(screen));
}

Routine VillageBuildProcess::Rise(Ref<VillageScreen> screen) {
    const float ground = GetNode().localPosition.y, depth = Require<VillageBuilding>().startBuildYPos;
    for (float progress = 0; progress < 1; progress += Time::Delta() * processSpeed) {
        // With the default depth of -7, progress 0 gives ground - 7 and progress 0.5 gives ground
        // - 3.5.
        GetNode().localPosition.y = ground + depth * (1 - progress);
        co_await NextFrame();
    }
    // The loop stops before it places progress 1, so the exact height is restored here.
    GetNode().localPosition.y = ground;

    co_await Wait(kAdmiringTime);
    screen->SetActiveBuilding(Require<VillageBuilding>().ident);
    screen->GetNode().Show();
}

}  // namespace merinth
