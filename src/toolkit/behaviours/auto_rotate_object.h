#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Turns its node at a constant rate.
class AutoRotateObject : public Component {
public:
    enum class Space { World, Self };

    /// Degrees a second about x, y and z.
    Vec3 offset{0};
    Space relative = Space::Self;

private:
    void Update() override;
};

}  // namespace merinth
