/*
 * Pays gold or a gem into the run's tally for a strike on the vein while the level lasts, and asks
 * the mine for a new vein when this one is destroyed. Enemy::Hit calls ExtraHit after taking the
 * health and before checking for death, so the last strike pays too. ExtraHit may strike the vein
 * once more through Enemy::Hit, which leads back into ExtraHit.
 */
#include "combat/enemies/behaviours/gold_node_ai.h"

#include "combat/damage.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "level/events/gold_mine_event.h"
#include "level/interface/ui.h"
#include "level/loot/drops.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/items/game_item.h"
#include "toolkit/velm_common.h"

namespace merinth {

ENUM(GoldNodeAI::VeinType, Gold, Gem);

COMPONENT(GoldNodeAI, EnemyAI) {
    FIELDS(veinType, resourceCount, hitFX, informer, dropGo);
}

constexpr float kYieldSpread = 0.15f;
constexpr Vec3 kGemHeight{0, 2, 0};
constexpr Vec3 kInformerHeight{0, 2.5f, 0};

void GoldNodeAI::ExtraHit() {
    // The tally has been paid out.
    if (Level::Instance()->LevelEnd) return;
    const int minedCount = veinType == VeinType::Gem ? MineGem() : MineGold();
    SetText(Instantiate(*informer, Position() + kInformerHeight).Child(0), ".", minedCount);
    hitFX->Hide();
    hitFX->Show();
    PlayAttackSound();

    // The flag is set just before the bonus hit and taken back inside it, so a bonus hit pays but
    // cannot set off another.
    if (std::exchange(isDoubleHit, false) || enemy->hp <= 0) return;
    if (!VELMCommon::IsSuccesfull(GoldMineEvent::Instance()->doubleHitChance)) return;
    isDoubleHit = true;
    enemy->Hit(1, /*isCrit=*/false, /*fromPlayer=*/true, Player::Instance()->currWeaponType);
}

int GoldNodeAI::MineGem() {
    Level& level = *Level::Instance();
    ++level.diamondsCollected;
    Instantiate(*dropGo, Position() + kGemHeight, kNoRotation, level.currentScene->trashParent).Show();
    return 1;
}

int GoldNodeAI::MineGold() {
    const float drawn = resourceCount * Random::Range(1 - kYieldSpread, 1 + kYieldSpread);
    // The yield and the talent's share are cut separately: 10.9 drawn with a 50 percent bonus
    // gives 10 + 5 = 15, not 16.
    const int gold = CutToInt(drawn) + CutToInt(PercentOf(BD::Instance()->GetTalentEffect("GoldBonus"), drawn));
    Level& level = *Level::Instance();
    level.goldCollected += gold;
    SetText(*UI::Instance()->itemsCollectedPanel, "Gold", level.goldCollected);
    ShowDrop(*Common::Instance()->goldItem, Position());
    return gold;
}

void GoldNodeAI::ExtraDeath() {
    GoldMineEvent::Instance()->GenerateVein();
}

}  // namespace merinth
