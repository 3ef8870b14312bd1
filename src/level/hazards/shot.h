#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// What a turret or a pedestal fires. It flies straight until it meets something or has left the level.
class Shot : public Component {
public:
    /// Units a second.
    float moveSpeed = 7;
    Ref<Node> fxAfterDestroy;

protected:
    virtual Vec3 Heading() const = 0;
    void Burst();

private:
    void Update() override;

    float flown = 0;
};

}  // namespace merinth
