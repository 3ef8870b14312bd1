/*
 * Puts rewards into a fixed set of slot nodes and then shows the popup; both ways in switch the
 * slots off first, so that tiles from an earlier deal do not linger.
 */
#include "hub/shell/universal_reward_popup.h"

#include "engine/scene/declare.h"
#include "engine/ui/rect_transform.h"
#include "hub/shell/item_tile.h"
#include "state/common.h"

namespace merinth {

COMPONENT(UniversalRewardPopup, Widget) {
    FIELDS(slotsContent);
}

constexpr size_t kSlotsInRow = 4;
constexpr float kOneRowHeight = 400;
constexpr float kTwoRowHeight = 600;

void UniversalRewardPopup::Show(const std::vector<TripleList>& rewards) {
    Common::DisableAllChildsInParent(*slotsContent);
    for (int i = 0; i < std::min<int>(rewards.size(), slotsContent->ChildCount()); ++i) {
        const auto& [item, grade, count] = rewards[i];
        FillRewardTile(slotsContent->Child(i), item->icon, grade, count);
    }
    // Four rewards still fit one row and give a height of 400; a fifth makes it 600.
    At("Window").Require<RectTransform>().size.y = rewards.size() <= kSlotsInRow ? kOneRowHeight : kTwoRowHeight;
    GetNode().Show();
}

void UniversalRewardPopup::ShowSingle(const Sprite& icon, int grade, int count) {
    Common::DisableAllChildsInParent(*slotsContent);
    FillRewardTile(slotsContent->Child(0), icon, grade, count);
    GetNode().Show();
}

}  // namespace merinth
