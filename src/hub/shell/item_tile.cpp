#include "hub/shell/item_tile.h"

#include "state/common.h"
#include "state/items/item_reward.h"

namespace merinth {

void FillItemTile(Node& tile, const Sprite& icon, int grade, const Caption& count) {
    SetSprite(tile, "Icon", icon);
    SetColor(tile, "Grade", Common::Instance()->gradeColor.at(std::clamp(grade, 0, GameItem::kHighestGrade)));
    SetText(tile, "_count", count);
    tile.Show();
}

void FillRewardTile(Node& tile, const Sprite& icon, int grade, int count) {
    FillItemTile(tile, icon, grade, count != 0 ? fmt::format("x{}", count) : "");
    if (grade <= 0) SetColor(tile, "Grade", kClear);
}

}  // namespace merinth
