/*
 * Runs one level from the hero's placing to the finish: its clock, the hero's growth and the tally
 * of loot. Start prepares the current sub-scene, and Update then moves the time while the level is
 * not paused. Gains are held here in goldCollected, diamondsCollected and itemsCollected until
 * LevelCompleteWindow pays them out. That window also sets LevelEnd, after which a finish, an
 * unpausing or a level-up window is refused.
 */
#include "level/run/level.h"

#include "combat/countdown.h"
#include "combat/hero/player.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/render/ground/terrain.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "level/interface/gauge.h"
#include "level/interface/ui.h"
#include "level/quests/game_scene.h"
#include "level/quests/scene_quest.h"
#include "level/result/level_complete_window.h"
#include "level/run/level_analytics.h"
#include "state/common.h"
#include "state/items/game_item.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr float kBonusMinuteOfferBelow = 35;
constexpr float kBonusMinute = 60;

// Health, weapon power and critical chance grow at each level, the heal being a quarter of the
// maximum, such as 50 of 200. Evasion and weapon speed need the passive skill as well.
void GrowHero(Player& hero) {
    hero.RestoreHealth(hero.GetMaxHP() * 0.25f);
    hero.AddWeaponPowerPercent(3);
    hero.bonusCritChance += 1;
    if (!hero.HasPassiveSkill("charPersonalGrowth")) return;
    hero.bonusEvasion += 1;
    hero.AddWeaponSpeedPercent(2);
}

}  // namespace

COMPONENT(Level, Component) {
    type.StartRank(LevelStartRank::kLevel);
    FIELDS(currentScene, characterLevel, exp, expToLevel, goldCollected, diamondsCollected, itemsCollected, levelType,
           ruName, engName, timeOfLevel, boostersEnable, canIncreaseRewardForADS, canIncreaseTimeForADS,
           enemiesDifficult, addHealthToEnemy, addPowerToEnemy, addDefenceToEnemy, scenesContainer, specialContainer,
           canTerrainShaderChangeForOptimization, LevelEnd, _levelPaused, _levelTime, _levelTotalTime, _enemyKilled,
           bonusMinuteShowed);
    OPERATIONS(AddPlayerExp, LevelUP, GameLevelComplete, AddLevelBonusMinute);
}

void Level::OnCreate() {
    // Falls back to the first sub-scene when none is set, so that Start can use currentScene
    // without a test.
    if (!currentScene) currentScene = scenesContainer->Child(0).Get<GameScene>();
}

void Level::Start() {
    _levelTime = timeOfLevel;
    // Counts from 1, which leaves sub-scene 0 and its terrain as they are. A sub-scene may lack a
    // terrain of its own, hence the test.
    for (int index = 1; index < scenesContainer->ChildCount(); ++index) {
        scenesContainer->Child(index).Hide();
        if (const Ref<Node> terrain = TerrainOf(index)) terrain->Hide();
    }
    currentScene->ApplyLighting();
    Player::Instance()->Teleport(currentScene->At("[SPECIAL]/_START_POSITION_"));
    if (canTerrainShaderChangeForOptimization) After(0.2f, [this] { ChooseTerrainShaders(); });
    After(0.3f, [this] { ReportLevelStart(*this); });
    Run(KeepUnfinishedRecord());
}

Ref<Node> Level::TerrainOf(int sceneIndex) const {
    return specialContainer->Find(fmt::format("Terrain{}", sceneIndex));
}

void Level::ChooseTerrainShaders() {
    for (const auto& terrain : specialContainer->GetAllInChildren<Terrain>())
        terrain->detailed = SystemOf<Graphics>().quality != Quality::Low;
}

Routine Level::KeepUnfinishedRecord() {
    while (true) {
        // The wait comes first, so a level left within 6 seconds stores no record from here.
        co_await Wait(6.f);
        StoreUnfinishedLevel(*this);
    }
}

void Level::Update() {
    if (Input::Pressed(Key::F4)) Log::Info("Level Progress: {}%", GetLevelProgressCount());
    if (_levelPaused) return;
    // _levelTime has two meanings: the time left when the level has a limit, the time passed when
    // it has none. _levelTotalTime counts up in both cases.
    if (timeOfLevel > 0)
        CountDown();
    else
        _levelTime += Time::Delta();
    _levelTotalTime += Time::Delta();
}

void Level::CountDown() {
    UI& ui = *UI::Instance();
    _levelTime -= Time::Delta();
    ShowGauge(*ui.levelTimeSlider, _levelTime / timeOfLevel, MinutesText(std::max(_levelTime, 0.f)));

    // The order of the tests matters: the flag is touched only once the time is below the limit
    // and the offer is allowed, so it is not used up at the start of the level.
    if (_levelTime < kBonusMinuteOfferBelow && canIncreaseTimeForADS && !std::exchange(bonusMinuteShowed, true) &&
        AdsManager::Instance()->RewardedIsLoaded())
        ui.ShowBonusMinuteButton();

    // Running out of time wins the level, as GameLevelComplete opens the window with a win.
    if (_levelTime <= 0) {
        ui.levelTimeSlider->GetNode().Hide();
        GameLevelComplete();
    }
}

void Level::AddLevelBonusMinute() {
    _levelTime += kBonusMinute;
    UI::Instance()->HideBonusMinuteButton();
}

void Level::Unpause() {
    // Once the level has ended it stays paused, so a window that closes late cannot restart the
    // clock.
    _levelPaused = LevelEnd;
}

void Level::GameLevelComplete() {
    // LevelEnd is tested here but set by ShowWindow. Setting it before that call would make
    // ShowWindow return at once, with nothing paid or shown.
    if (LevelEnd) return;
    UI::Instance()->questTextPanel->Hide();
    UI::Instance()->levelCompleteWindow->ShowWindow(true);
    SendAnalyticEventLevelFinish("win");
}

void Level::SendAnalyticEventLevelFinish(const std::string& result) const {
    ReportLevelFinish(*this, result);
}

void Level::SendEvent(std::string_view name, std::string_view argument) const {
    // An empty name means no event, so quests and triggers can leave theirs blank.
    if (!name.empty()) GetNode().Send(name, argument);
}

std::string Level::GetLevelName() const {
    return RussianOrEnglish(ruName, engName);
}

std::string CampaignLevelTitle(const std::string& name, bool isPuzzle) {
    constexpr int kLevelText = 0, kPuzzleText = 100;
    return VELMLocalizator::GetText(isPuzzle ? kPuzzleText : kLevelText) + ' ' + name;
}

int Level::GetLevelProgressCount() const {
    float done = 0, total = 0;
    for (const auto& scene : scenesContainer->ChildrenWith<GameScene>()) {
        done += scene->GetCompleteQuestsCount();
        total += scene->sceneQuests.size();
    }
    // The active quest adds its share: with 4 quests, one complete and the next half done, 1.5 of
    // 4 gives 37.
    if (const SceneQuest* quest = currentScene->GetActiveQuest()) done += quest->Fraction();
    return CutToInt(Ratio(done, total) * 100);
}

void Level::AddLevelLoot(Ref<GameItem> item, int count, int grade) {
    // A multicount item joins the entry with the same ident, which keeps the grade it was first
    // stored with. Other items get an entry for each pickup.
    if (item->multicount) {
        const auto isSame = [&](const ItemReward& entry) { return entry.item->ident == item->ident; };
        if (const auto entry = std::ranges::find_if(itemsCollected, isSame); entry != itemsCollected.end()) {
            entry->rewardCount = SaturatingAdd(entry->rewardCount, count);
            return;
        }
    }
    itemsCollected.push_back({item, count, grade});
}

void Level::Collect(Ref<GameItem> item, int count, int grade) {
    // Gold and diamonds have counters of their own, which Pay adds to the level's payout; the rest
    // goes into the item list.
    if (item->ident == "gold")
        goldCollected = SaturatingAdd(goldCollected, count);
    else if (item->ident == "diamond")
        diamondsCollected = SaturatingAdd(diamondsCollected, count);
    else
        AddLevelLoot(item, count, grade);
}

bool Level::IsAtLastCharacterLevel() const {
    // The length of the table is the last level: with 10 entries, level 10 gains no more
    // experience.
    return characterLevel >= std::ssize(Common::Instance()->expToCharLevel);
}

void Level::AddPlayerExp(int amount) {
    if (IsAtLastCharacterLevel()) return;
    exp += amount;
    UI::Instance()->SetValueOnExpSlider(Ratio(exp, expToLevel));
    if (exp >= expToLevel) LevelUP();
}

void Level::LevelUP() {
    if (IsAtLastCharacterLevel()) return;
    ++characterLevel;
    // Uses the old target, so it must come before the next line: 120 of 100 leaves 20 towards the
    // new level.
    exp -= expToLevel;
    // The check at the top keeps this index in range: going from level 9 to 10 with 10 entries
    // reads index 9, the last one.
    expToLevel = Common::Instance()->expToCharLevel.at(characterLevel - 1);
    GrowHero(*Player::Instance());

    UI& ui = *UI::Instance();
    ui.UpdatePlayerLevelInfo();
    // The blow that wins the level may also raise the hero; no choice opens behind the result.
    if (!LevelEnd) ui.ShowLevelUpWindow();
    if (IsAtLastCharacterLevel()) ui.characterLevelSlider->SetActive("LevelCircle/max_caption_circle", true);
}

}  // namespace merinth
