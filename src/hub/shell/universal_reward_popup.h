#pragma once

#include "engine/ui/widget.h"
#include "state/items/item_reward.h"

namespace merinth {

/// Shows what a deal in the hub has just given.
class UniversalRewardPopup : public Widget {
public:
    /// Entries beyond its slots are left out.
    void Show(const std::vector<TripleList>& rewards);
    void ShowSingle(const Sprite& icon, int grade, int count);

    Ref<Node> slotsContent;
};

}  // namespace merinth
