/*
 * Starts a mining level with three veins and evens out the hero's strength, so that income depends
 * on hits. After a short delay Begin applies the village upgrades, lets play start and places the
 * first veins. GenerateVein is also open to callers outside, for later veins.
 */
#include "level/events/gold_mine_event.h"

#include "combat/enemies/behaviours/gold_node_ai.h"
#include "combat/hero/player_controller.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "level/interface/ui.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"
#include "toolkit/velm_common.h"

namespace merinth {

RECORD(GoldMineSpawnPoint) {
    FIELDS(spawnPoint);
}

COMPONENT(GoldMineEvent, GameLevelEvent) {
    FIELDS(goldCount, minesSpawnPoints, fabVeinGold, fabVeinGem, canGenerateGemVein, doubleHitChance);
    OPERATIONS(GenerateVein);
}

constexpr float kBeginDelay = 0.3f;
constexpr int kVeinsAtOnce = 3;
constexpr float kUpgradedSpeed = 1.1f;
constexpr float kUpgradedDoubleHit = 10;
constexpr float kGemChance = 10, kUpgradedGemChance = 15;

void GoldMineEvent::Start() {
    After(kBeginDelay, [this] { Begin(); });
}

void GoldMineEvent::Begin() {
    // Comes before the veins, because canGenerateGemVein decides what GenerateVein may place.
    ApplyVillageUpgrades();
    SkipStartSkill();
    UI::Instance()->itemsCollectedPanel->At("Gold").Show();

    // Every hit counts the same, however strong the hero.
    Player& hero = *Player::Instance();
    hero.swordPower = hero.bowPower = 1;
    hero.bonusSwordPower = hero.bonusBowPower = hero.critChance = 0;
    for (int i = 0; i < kVeinsAtOnce; ++i) GenerateVein();
}

void GoldMineEvent::ApplyVillageUpgrades() {
    const VillageEngine& village = *VillageEngine::Instance();
    canGenerateGemVein = village.CheckBuildingLevel("mine_gem", 0);
    if (village.CheckBuildingUpgrade("mine_gold", "move_speed_1"))
        PlayerController::Instance()->moveSpeed *= kUpgradedSpeed;
    // Added to the configured chance, so 5 percent becomes 15, while the speed upgrade above
    // multiplies.
    if (village.CheckBuildingUpgrade("mine_gold", "power_1")) doubleHitChance += kUpgradedDoubleHit;
}

void GoldMineEvent::GenerateVein() {
    std::vector<GoldMineSpawnPoint*> free;
    for (GoldMineSpawnPoint& point : minesSpawnPoints)
        if (!point.runtimeVeinObject) free.push_back(&point);
    // With every point taken, no vein appears.
    if (free.empty()) return;

    const bool gemsAreLikelier = VillageEngine::Instance()->CheckBuildingUpgrade("mine_gem", "show_chance_plus_5");
    // Without canGenerateGemVein the roll is skipped and the vein is gold. With it, a gem comes in
    // 10 percent of cases, or 15 with the upgrade.
    const bool isGem =
        canGenerateGemVein && VELMCommon::IsSuccesfull(gemsAreLikelier ? kUpgradedGemChance : kGemChance);
    GoldMineSpawnPoint& point = *Random::Pick(free);
    Node& vein = Instantiate(isGem ? *fabVeinGem : *fabVeinGold, point.spawnPoint->Position(),
                             point.spawnPoint->Rotation(), Level::Instance()->currentScene->enemiesParent);
    // A gem vein gets 1 at every step, while gold needs an entry in goldCount for the current
    // step, or at() throws.
    vein.Require<GoldNodeAI>().resourceCount = isGem ? 1 : goldCount.at(Provider::Instance()->eventLevelIndex);
    // Marks the point as taken; otherwise the next call in Begin's loop could put a second vein on
    // the same spot.
    point.runtimeVeinObject = vein;
}

}  // namespace merinth
