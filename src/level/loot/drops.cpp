/*
 * Turns rewards into tally entries and things to see. DropLevelGold() and DropLoot() first book an
 * amount with the Level and then call ShowDrop() for the look, so the payout does not depend on
 * the thrown model. Copies made here hang under the current scene's trash parent, so a Level with
 * a current scene must exist.
 */
#include "level/loot/drops.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/catalogue/loot.h"
#include "state/common.h"
#include "state/items/game_item.h"
#include "state/player/provider.h"

namespace merinth {
namespace {

constexpr Vec3 kAboveHead{0, 2, 0};

Ref<Node> Trash() {
    return Level::Instance()->currentScene->trashParent;
}

}  // namespace

/// The label that floats over an opened chest or a taken pickup.
class PickupInformer3D : public Component {
public:
    void ShowInformer(const Sprite& icon, int count) {
        iconImage->sprite = icon;
        countText->text = std::to_string(count);
        GetNode().Show();
    }

    Ref<Image> iconImage;
    Ref<Text> countText;
};

COMPONENT(PickupInformer3D, Component) {
    FIELDS(iconImage, countText);
}

void ShowDrop(const GameItem& item, Vec3 position) {
    if (item.dropGo) Instantiate(*item.dropGo, position, kNoRotation, Trash());
}

void DropLevelGold(Vec3 position, int extra) {
    const float base = Provider::Instance()->targetLevel->levelGoldDrop;
    const Ref<GameItem> gold = Common::Instance()->goldItem;
    // The extra is added after the spread and is not scaled by it: a base of 100 with 5 extra
    // gives 90 to 120 before the cut to a whole number.
    Level::Instance()->Collect(gold, CutToInt(Random::Range(0.85f * base, 1.15f * base) + extra), 0);
    ShowDrop(*gold, position);
}

void DropLoot(Ref<Loot> table, float extraChance, Vec3 position) {
    if (!table) return;
    for (const LootItem& row : table->dropItems) {
        // Rows are rolled separately, so one call can yield several items or none. A dropChance of
        // 10 with an extraChance of 0.5 is tested as 10.5.
        if (!Common::IsSuccesfullChance(row.dropChance + extraChance)) continue;
        GameItem& item = row.dropGo->Require<GameItem>();
        Level::Instance()->AddLevelLoot(item, Random::Between(row.minCount, row.maxCount), 0);
        ShowDrop(item, position + kAboveHead);
    }
}

void ShowFoundItem(const Node& informerTemplate, const Node& place, const GameItem& item, int count) {
    Instantiate(informerTemplate.Require<PickupInformer3D>(), place.Position() + kAboveHead, kNoRotation, Trash())
        .ShowInformer(item.icon, count);
}

}  // namespace merinth
