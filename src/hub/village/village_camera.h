#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Glides the village's camera from one building to another, in real time.
class VillageCamera : public Component {
public:
    /// A local position, and Euler angles in degrees.
    void MoveToTargetPosition(Vec3 position, Vec3 angles);

private:
    Routine Glide(Vec3 toPosition, Quat toRotation);

    RoutineHandle glide;
};

}  // namespace merinth
