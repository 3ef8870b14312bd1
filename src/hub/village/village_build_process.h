#pragma once

#include "engine/scene/component.h"

namespace merinth {

class VillageScreen;

/// Beside a VillageBuilding: raises its new model out of the ground, then brings the village screen back.
class VillageBuildProcess : public Component {
public:
    void StartBuildAnimationProcess(VillageScreen& screen);

    /// Rises per second.
    float processSpeed = 1;

private:
    Routine Rise(Ref<VillageScreen> screen);
};

}  // namespace merinth
