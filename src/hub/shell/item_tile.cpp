/*
 * Fills the tiles that show items and rewards by writing to their named children. The overloads
 * turn an owned item or a reward into an icon, a grade and a caption, and all end in the first
 * FillItemTile, which also shows the tile.
 */
#include "hub/shell/item_tile.h"

#include "state/items/equip_item.h"
#include "state/items/item_reward.h"

namespace merinth {

void FillItemTile(Node& tile, const Sprite& icon, int grade, const Caption& count) {
    SetSprite(tile, "Icon", icon);
    tile.At("Grade").SetActive(grade > 0);
    SetColor(tile, "Grade", GradeColor(grade));
    SetText(tile, "_count", count);
    tile.Show();
}

void FillItemTile(Node& tile, const GameItem& item) {
    // The empty caption clears the count that a reused tile may still hold.
    FillItemTile(tile, item.icon, item.grade, item.multicount ? Caption(item.count) : "");
    SetText(tile, "_enchant", EnchantText(item));
}

std::string EnchantText(const GameItem& item) {
    const Ref<EquipItem> piece = item.Get<EquipItem>();
    return piece && piece->enchant > 0 ? fmt::format("+{}", piece->enchant) : "";
}

void FillRewardTile(Node& tile, const Sprite& icon, int grade, int count) {
    FillItemTile(tile, icon, grade, count != 0 ? fmt::format("x{}", count) : "");
}

}  // namespace merinth
