/*
 * Fills a level with one wave of randomly drawn enemies and pays gold, diamonds and an equipment
 * item for winning it. The event's step picks a CemeteryLevel, and the chosen difficulty picks one
 * of its three settings. Start copies those settings into the level and the scene, and
 * CalculateEventReward looks them up again for the reward, so step and difficulty must not change
 * in between.
 */
#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "level/events/game_level_event.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/items/game_item.h"
#include "state/player/provider.h"

namespace merinth {

/// The cemetery on one difficulty.
struct CemeteryDifficulty {
    std::vector<Ref<Node>> enemies;
    int enemiesCount = 15;
    /// Added to each enemy.
    int healthModificator = 0, powerModificator = 0, defenceModificator = 0;
    int levelGoldDrop = 6;
    int goldRewardMin = 0, goldRewardMax = 0, diamondsReward = 0;
};

struct CemeteryLevel {
    CemeteryDifficulty easy, medium, hard;
    /// One of these is the prize.
    std::vector<Ref<GameItem>> equipItems;
};

/// A contract: one long wave, drawn for the chosen difficulty, and a piece of equipment for living through it.
class CemeteryEvent : public GameLevelEvent {
public:
    void CalculateEventReward() override;

    /// One for each step of the event.
    std::vector<CemeteryLevel> eventLevels;

private:
    void Start() override;

    CemeteryLevel& Step() { return eventLevels.at(Provider::Instance()->eventLevelIndex); }
    /// Null on a difficulty that the cemetery does not have.
    CemeteryDifficulty* Chosen();
};

RECORD(CemeteryDifficulty) {
    FIELDS(enemies, enemiesCount, healthModificator, powerModificator, defenceModificator, levelGoldDrop, goldRewardMin,
           goldRewardMax, diamondsReward);
}

RECORD(CemeteryLevel) {
    FIELDS(easy, medium, hard, equipItems);
}

COMPONENT(CemeteryEvent, GameLevelEvent) {
    FIELDS(eventLevels);
}

namespace {

constexpr float kSpawnInterval = 2;

// Hard rolls twice: half the prizes are grade 0, and of the other half 90 percent are grade 1,
// which makes 50, 45 and 5 percent for grades 0, 1 and 2. Easy gives grade 1 in 10 percent of
// cases and medium in 35.
int DrawPrizeGrade(Difficult difficulty) {
    switch (difficulty) {
        case Difficult::Easy: return Common::IsSuccesfullChance(90) ? 0 : 1;
        case Difficult::Medium: return Common::IsSuccesfullChance(65) ? 0 : 1;
        case Difficult::Hard: return Common::IsSuccesfullChance(50) ? 0 : Common::IsSuccesfullChance(90) ? 1 : 2;
        default: return 0;
    }
}

}  // namespace

// Points into eventLevels, so the result holds only while that list is left unchanged. A step
// beyond the list makes at() throw.
CemeteryDifficulty* CemeteryEvent::Chosen() {
    switch (Provider::Instance()->levelDifficult) {
        case Difficult::Easy: return &Step().easy;
        case Difficult::Medium: return &Step().medium;
        case Difficult::Hard: return &Step().hard;
        default: return nullptr;
    }
}

void CemeteryEvent::Start() {
    Level& level = *Level::Instance();
    GameScene& scene = *level.currentScene;
    scene.waveEnemySpawnTime = kSpawnInterval;
    const CemeteryDifficulty* chosen = Chosen();
    // Without settings the wave stays as it was; just the spawn interval has been changed.
    if (!chosen) return;

    Provider::Instance()->targetLevel->levelGoldDrop = chosen->levelGoldDrop;
    level.addHealthToEnemy = chosen->healthModificator;
    level.addPowerToEnemy = chosen->powerModificator;
    level.addDefenceToEnemy = chosen->defenceModificator;
    // Each draw is independent, so the same enemy can come up many times. The draws go behind
    // whatever the wave already holds.
    for (int i = 0; i < chosen->enemiesCount; ++i) scene.waveEnemies.push_back({Random::Pick(chosen->enemies)});
}

void CemeteryEvent::CalculateEventReward() {
    Level& level = *Level::Instance();
    const Ref<GameItem> prize = Random::Pick(Step().equipItems);
    if (const CemeteryDifficulty* chosen = Chosen()) {
        level.goldCollected += Random::Between(chosen->goldRewardMin, chosen->goldRewardMax);
        level.diamondsCollected += chosen->diamondsReward;
    }
    // The item is given even without settings for the difficulty, and then with grade 0.
    level.AddLevelLoot(prize, 1, DrawPrizeGrade(Provider::Instance()->levelDifficult));
}

}  // namespace merinth
