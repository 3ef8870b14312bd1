/*
 * Runs a level in which enemies leave souls and souls pay for the work of two mines. A soul comes
 * in through OnPickupEnemySoul and a mine takes its price through RemoveEnemySoul; both end in
 * ShowSouls, which redraws the count and recolours both prices. Start opens the mines that the
 * village owns and fits the enemies to the hero. The mines keep their own totals, which
 * RecordHarvest adds to the level's statistics after a win or a loss.
 */
#include "level/events/quarry_event.h"

#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/widget.h"
#include "level/events/farm_level.h"
#include "level/events/quarry_event_building.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"

namespace merinth {

COMPONENT(QuarryEvent, GameLevelEvent) {
    FIELDS(soulCount, enemySoulFab, fxPickupSoul, mineWood, mineOre, textSoulCount, textWoodCount, textOreCount,
           tutorialPanel, mineCompleteSound);
    OPERATIONS(OnAnyEnemyDeath, OnPickupEnemySoul, HideTutorialPanel, AddEnemySoul, RemoveEnemySoul);
}

constexpr float kBaseTime = 150, kUpgradeTime = 15;
constexpr const char* kTutorialShown = "tutorial_event_quarry";
/// An enemy takes this many of the hero's sword blows, and the hero this many of an enemy's.
constexpr float kBlowsToKill = 3, kBlowsToDie = 30;
constexpr float kLeastHealth = 40, kLeastPower = 10;

// The interface shows the clock when it starts, before any rules do.
void QuarryEvent::OnCreate() {
    Level::Instance()->timeOfLevel = GetTimeOfLevel();
}

void QuarryEvent::Start() {
    ShowTutorialOnce();
    for (Ref<QuarryEventBulding> mine : {mineWood, mineOre}) {
        const bool isBuilt = VillageEngine::Instance()->CheckBuildingLevel(mine->VillageBuilding(), 0);
        mine->GetNode().SetActive(isBuilt);
        // An unbuilt mine leaves its empty plot in view and its counter hidden.
        mine->emptyBuildingObject->SetActive(!isBuilt);
        CounterOf(*mine).SetActive(isBuilt);
    }
    // Needs the list that FarmLevel::Start fills, so that Start has to run before this one; with
    // an empty list nothing would be matched.
    MatchEnemiesToHero();
    ShowSouls();
}

void QuarryEvent::ShowTutorialOnce() {
    Provider& provider = *Provider::Instance();
    if (provider.GetCustomVariableValue(kTutorialShown) != 0) return;
    // Stored before the panel is shown, so a later visit finds 1 and skips it.
    provider.SetCustomVariableValue(kTutorialShown, 1);
    tutorialPanel->Show();
}

void QuarryEvent::HideTutorialPanel() {
    tutorialPanel->Hide();
    // Puts the clock back to the full time instead of adding up the seconds spent, which fits
    // because the panel opens in Start.
    Level::Instance()->_levelTime = GetTimeOfLevel();
}

// No upgrade gives 150 seconds, one gives 165 and both give 180.
float QuarryEvent::GetTimeOfLevel() {
    float time = kBaseTime;
    for (const char* building : {"mine_wood", "mine_ore"})
        if (VillageEngine::Instance()->CheckBuildingUpgrade(building, "time_plus_1")) time += kUpgradeTime;
    return time;
}

// Sword power 20 gives enemies 60 health, while 10 would give 30 and is raised to 40. A hero with
// 600 health faces power 20, one with 240 faces 10 instead of 8. This changes FarmLevel's working
// copy, not its configured steps.
void QuarryEvent::MatchEnemiesToHero() {
    const Player& hero = *Player::Instance();
    for (FarmLevelEnemy& entry : FarmLevel::Instance()->enemies) {
        entry.hp = std::max(kBlowsToKill * hero.GetSwordPower(), kLeastHealth);
        entry.power = std::max(hero.GetMaxHP() / kBlowsToDie, kLeastPower);
    }
}

Node& QuarryEvent::CounterOf(const QuarryEventBulding& mine) const {
    return mine.type == QuarryEventBulding::Type::Wood ? *textWoodCount : *textOreCount;
}

Ref<Node> QuarryEvent::CounterOf(std::string_view resource) const {
    if (resource == "resourceWood") return textWoodCount;
    if (resource == "resourceOre") return textOreCount;
    return nullptr;
}

void QuarryEvent::OnAnyEnemyDeath(Vec3 position) {
    Instantiate(*enemySoulFab, position, kNoRotation, Level::Instance()->currentScene->trashParent);
}

void QuarryEvent::OnPickupEnemySoul() {
    AddEnemySoul(1);
    Instantiate(*fxPickupSoul, Player::Instance()->At("[OTHER]")).localPosition = Vec3(0);
}

void QuarryEvent::AddEnemySoul(int count) {
    soulCount += count;
    textSoulCount->Require<Animation>().Play();
    ShowSouls();
}

// Does not check the stock, so the caller must; PlayerVisitDoorTrigger does so before it lets the
// work start.
void QuarryEvent::RemoveEnemySoul(int count) {
    soulCount -= count;
    ShowSouls();
}

void QuarryEvent::ShowSouls() {
    SetText(*textSoulCount, "_count", soulCount);
    mineWood->TintNeed();
    mineOre->TintNeed();
}

void QuarryEvent::RecordHarvest() {
    LevelBD& record = *Provider::Instance()->targetLevel;
    // Counts what the hero has picked up; a product still lying at the mine is left out.
    record.AddCustomStatisticValue("woodTotalCollected", mineWood->totalTaked);
    record.AddCustomStatisticValue("oreTotalCollected", mineOre->totalTaked);
}

}  // namespace merinth
