#pragma once

#include "engine/scene/component.h"

namespace merinth {

struct LootItem {
    /// A template that carries the GameItem.
    Ref<Node> dropGo;
    int grade = 0;
    int minCount = 1, maxCount = 1;
    /// Percent.
    float dropChance = 0;
};

/// What enemies or crates may drop. Each row is rolled by itself.
class Loot : public Component {
public:
    std::vector<LootItem> dropItems;
};

}  // namespace merinth
