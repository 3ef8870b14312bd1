#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace merinth {

class GameItem;

/// One reward tile. A tap opens the item's description.
class RewardFabItem : public Widget, public PointerHandler {
public:
    void Fill(GameItem& reward, int rewardCount, int rewardGrade);
    /// Switches it on unseen; its own animation brings it into view.
    void Show();
    /// Shows `bonusCount` more times its count.
    void AddVisualBonus(int bonusCount);

    Ref<GameItem> item;
    int count = 0;
    /// May be empty.
    Ref<Node> itemInfoPanel;

private:
    void OnPointerClick(const PointerEvent& pointer) override;

    int grade = 0;
};

}  // namespace merinth
