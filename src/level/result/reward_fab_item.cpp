/*
 * Draws one reward tile and answers a tap by filling an info panel with the item's details. Fill
 * must come first, since it stores the item, count and grade that the tap and the bonus read. The
 * panel is handed in from outside and can serve many tiles, so each tap writes all its contents
 * anew.
 */
#include "level/result/reward_fab_item.h"

#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "state/common.h"
#include "state/items/game_item.h"

namespace merinth {
namespace {

void ShowGrade(Node& frame, int grade) {
    frame.SetActive(grade > 0);
    if (grade > 0) frame.Require<Image>().color = GradeColor(grade);
}

}  // namespace

COMPONENT(RewardFabItem, Widget) {
    FIELDS(item, count, itemInfoPanel);
    OPERATIONS(Show, AddVisualBonus);
}

void RewardFabItem::Fill(GameItem& reward, int rewardCount, int rewardGrade) {
    item = reward;
    count = rewardCount;
    grade = rewardGrade;
    SetSprite("Icon", reward.icon);
    SetText("_count", count);
    ShowGrade(At("Grade"), grade);
}

void RewardFabItem::Show() {
    // Set before the node is switched on, so the tile does not flash at full strength before its
    // animation starts.
    Require<CanvasGroup>().alpha = 0;
    GetNode().Show();
}

void RewardFabItem::AddVisualBonus(int bonusCount) {
    // The bonus comes on top of the count: 50 with a bonusCount of 2 becomes 150. Writing 1. makes
    // the product a double, so it cannot overflow as an int would.
    count = CutToInt(count * (1. + bonusCount));
    SetText("_count", fmt::format("<color=lime>{}</color>", count));
    Require<Animation>().Play("RewardItemFabShowBonusForAd");
}

void RewardFabItem::OnPointerClick(const PointerEvent&) {
    if (!itemInfoPanel) return;
    Node& window = itemInfoPanel->At("Window");
    const std::string description = item->GetDescr();
    window.Require<RectTransform>().size.y = description.empty() ? 220 : 450;
    window.At("DescrPanel").SetActive(!description.empty());
    SetText(window, "DescrPanel/Text", description);
    SetText(window, "ItemName", item->GetName());
    SetSprite(window, "Slot/Icon", item->icon);
    // The higher grade wins, so a tile filled with a grade of 0 still shows the item's own.
    ShowGrade(window.At("Slot/Grade"), std::max(grade, item->grade));
    itemInfoPanel->Show();
}

}  // namespace merinth
