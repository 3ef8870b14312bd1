#pragma once

#include "level/loot/loot_spot.h"

namespace merinth {

/// Loot lying in the open. With an empty ident it is there in every run.
class LevelPickupItem : public LootSpot {
public:
    void Interact() override;
    void SetUsed() override;

    bool hasIdleAnimation = true;
    /// Thrown out when the pickup is taken.
    Ref<Node> visualDropObject;
    /// Passes `item` as it lies here, a pack still closed, and its count.
    Event<Ref<GameItem>, int> onPickupEvent;

private:
    void OnEnable() override;
    int ActionText() const override { return 138; }
};

}  // namespace merinth
