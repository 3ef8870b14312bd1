/*
 * Ends a run: it hides the play interface, works out what the result pays, credits it, shows it as
 * tiles and leads back to the hub. ShowWindow is the way in; UpdateWindow branches on the result
 * and the level type, and Pay joins the level's payout with the loot tallied in Level. Later the
 * bonus pays extra from the tiles already made, and ButtonContinue saves and leaves. The
 * experience bar is an animation over a snapshot in expGain; the player's real experience has been
 * credited before it runs.
 */
#include "level/result/level_complete_window.h"

#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "level/events/game_level_event.h"
#include "level/events/puzzle_level.h"
#include "level/interface/gauge.h"
#include "level/interface/move_area.h"
#include "level/interface/ui.h"
#include "level/quests/game_scene.h"
#include "level/result/level_aftermath.h"
#include "level/result/reward_fab_item.h"
#include "level/run/level.h"
#include "state/ads/reward_offer.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/catalogue/level_type.h"
#include "state/common.h"
#include "state/goals/global_main_quests.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/analytics/level_finish_event.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr int kDifficultyText = 70;
constexpr float kPlainBonusChance = 70;
constexpr float kExpCountSeconds = 2.5f;

const char* BonusButton(bool superReward) {
    return superReward ? "Button_BonusReward_Super" : "Button_BonusReward";
}

void MarkComplete(LevelBD& record, Provider::Difficult difficulty) {
    // The flags are or-ed in, so a win on Easy leaves an earlier mark for Hard in place.
    record.easyComplete |= difficulty == Provider::Difficult::Easy;
    record.mediumComplete |= difficulty == Provider::Difficult::Medium;
    record.hardComplete |= difficulty == Provider::Difficult::Hard;
}

}  // namespace

/// What the level itself pays, before the run's tally.
struct LevelCompleteWindow::Payout {
    // Stays at zero for a loss or an event win, where Pay then credits just what the run
    // collected.
    int gold = 0, diamonds = 0;
    std::vector<ItemReward> items;
};

COMPONENT(LevelCompleteWindow, Widget) {
    FIELDS(campaignPanel, campaignRewardsContent, eventPanel, eventRewardsContent, losePanel, loseRewardsContent,
           rewardFab, playerLevelInfoPanel, rewardItemInfoPanel, isWin);
    OPERATIONS(ShowWindow, ButtonContinue, ButtonBonusReward, BeginExpIncrease, ShowRewardFabs,
               ShowPlayerLevelInfoPanel);
}

void LevelCompleteWindow::ShowWindow(bool win) {
    Level& level = *Level::Instance();
    // The latch is the level's own LevelEnd, which also makes Level::GameLevelComplete return
    // early and Level::Unpause keep the level paused.
    if (std::exchange(level.LevelEnd, true)) return;
    UI::Instance()->HidePauseWindow();
    UI::Instance()->HideLevelUpWindow();
    UI::Instance()->moveArea->GetNode().Hide();
    level.currentScene->enemiesParent->Hide();
    lvlName = SceneName();
    // Must be set before UpdateWindow, which branches on it and, through TileList, picks the list
    // that the tiles go into.
    isWin = win;
    UpdateWindow();

    // These bests are kept for lost runs as well as won ones.
    LevelBD& record = *Provider::Instance()->targetLevel;
    record.maxKilled = std::max(record.maxKilled, level._enemyKilled);
    record.maxGoldCollected = std::max(record.maxGoldCollected, level.goldCollected);

    GetNode().Show();
    level.SetActive("[SPECIAL]/MUSIC", false);
    OfferBonus();
}

Ref<Node> LevelCompleteWindow::WinPanel() const {
    const LevelType type = Level::Instance()->levelType;
    return type == LevelType::Campaign ? campaignPanel : type == LevelType::Event ? eventPanel : nullptr;
}

Ref<Node> LevelCompleteWindow::TileList() const {
    if (!isWin) return loseRewardsContent;
    if (!WinPanel()) return {};
    return WinPanel() == campaignPanel ? campaignRewardsContent : eventRewardsContent;
}

void LevelCompleteWindow::UpdateWindow() {
    const Level& level = *Level::Instance();
    Payout payout;
    if (!isWin) {
        if (const auto rules = level.Get<GameLevelEvent>()) rules->LoseEvent();
    } else if (level.levelType == LevelType::Campaign) {
        payout = WinCampaign();
    } else if (level.levelType == LevelType::Event) {
        WinEvent();
    }
    SetActive(isWin ? "WIN" : "LOSE", true);
    // Reached on a loss too, so what the hero picked up before losing is still credited.
    Pay(payout);
    LevelFinishEvent::SetLevelRunning(false);
}

void LevelCompleteWindow::WinEvent() {
    const Level& level = *Level::Instance();
    SetText(*eventPanel, "Header/_level", level.GetLevelName());
    SetText(*eventPanel, "EnemyKilled/_count",
            VELMLocalizator::Instance()->GetLocalizationTextWithAddText("Противников убито",
                                                                        fmt::format(": {}", level._enemyKilled)));
    if (const auto rules = level.Get<GameLevelEvent>()) {
        rules->CalculateEventReward();
        rules->CompleteEvent();
    }
    eventPanel->Show();
}

LevelCompleteWindow::Payout LevelCompleteWindow::WinCampaign() {
    const Level& level = *Level::Instance();
    Provider& provider = *Provider::Instance();
    SetText(*campaignPanel, "Header/_difficult",
            VELMLocalizator::GetText(kDifficultyText) + ": " + Common::GetDifficultName(provider.levelDifficult));
    SetText(*campaignPanel, "Header/_level",
            CampaignLevelTitle(level.GetLevelName(), static_cast<bool>(level.Get<PuzzleLevel>())));

    // Read before the level is marked complete, which lowers them.
    const int exp = provider.GetLevelRewardEXP();
    const Payout payout{provider.GetLevelRewardGOLD(), provider.GetLevelRewardDIAMONDS(),
                        provider.GetLevelRewardITEMS()};

    // This snapshot has to be taken before AddPlayerExp, which moves the same Provider values; the
    // bar would otherwise start from the result instead of counting up to it.
    expGain = {provider.playerLevel, static_cast<float>(provider.playerExp),
               static_cast<float>(provider.playerExpToLevel), static_cast<float>(exp)};
    ShowExp(expGain, expGain.reward);
    provider.AddPlayerExp(exp);

    MarkComplete(*provider.targetLevel, provider.levelDifficult);
    if (const auto rules = level.Get<GameLevelEvent>()) rules->CompleteEvent();
    GlobalMainQuests::AddQuestProgress_CompleteGameLevel(provider.targetLevel->GetNode().name, provider.levelDifficult);
    campaignPanel->Show();
    return payout;
}

void LevelCompleteWindow::Pay(const Payout& payout) {
    const Level& level = *Level::Instance();
    // The talent is a percentage of the level's own gold: 200 gold with an effect of 15 adds 30.
    // Gold collected during the run is not raised by it.
    const int talentGold = CutToInt(payout.gold * BD::Instance()->GetTalentEffect("GoldBonus") / 100);
    // Payout and tally are summed per currency, so gold and diamonds get one tile each at most.
    // The item lists below are not merged, and an item found in both gets two tiles.
    const ItemReward currencies[] = {
        {ItemsBD::Instance()->goldItem, SaturatingAdd(payout.gold + talentGold, level.goldCollected)},
        {ItemsBD::Instance()->diamondsItem, SaturatingAdd(payout.diamonds, level.diamondsCollected)}};
    for (const ItemReward& currency : currencies)
        if (currency.rewardCount > 0) PayAndShow(currency);
    for (const auto* rewards : {&payout.items, &level.itemsCollected})
        for (const ItemReward& reward : *rewards) PayAndShow(reward);
}

void LevelCompleteWindow::PayAndShow(const ItemReward& reward) {
    // The reward is credited before the tile is made. A win in a level type without a tile list
    // therefore still pays, as AddTile just returns.
    AddTile(*PayReward(reward).value1, reward.rewardCount, reward.rewardGrade);
}

void LevelCompleteWindow::AddTile(GameItem& item, int count, int grade) {
    if (!TileList()) return;
    RewardFabItem& tile = Instantiate(*rewardFab, TileList());
    tile.itemInfoPanel = rewardItemInfoPanel;
    tile.Fill(item, count, grade);
    // Stays hidden until ShowRewardFabs switches the whole list on.
    tile.GetNode().Hide();
}

void LevelCompleteWindow::ShowRewardFabs() {
    if (!TileList()) return;
    for (const auto& tile : TileList()->ChildrenWith<RewardFabItem>()) tile->Show();
}

void LevelCompleteWindow::BeginExpIncrease() {
    // The routine gets its own copy, so expGain keeps the starting values and a further call
    // counts up from the same point.
    Run(CountExpUp(expGain));
}

// Spreads the reward evenly over kExpCountSeconds whatever its size: 500 points grow by 200 a
// second. The last step is cut to what is left, so a long frame cannot add more than the reward,
// and a reward of 0 ends the routine at once.
Routine LevelCompleteWindow::CountExpUp(ExpGain gain) {
    for (float left = gain.reward; left > 0;) {
        co_await NextFrame();
        const float step = std::min(left, gain.reward / kExpCountSeconds * Time::Delta());
        left -= step;
        gain.exp += step;
        // AddPlayerExp has already raised the stored level, which caps the count here: the bar
        // cannot show a level that the player has not reached.
        if (RoundToInt(gain.exp) >= gain.target && gain.level < Provider::Instance()->playerLevel) {
            gain.exp -= gain.target;
            // The lookup gets the level being left, and the increment comes after: leaving level 4
            // asks with 4 and then shows 5. The surplus over the old target was kept in gain.exp
            // by the line above.
            gain.target = Common::Instance()->GetPlayerExpToLevel(gain.level++);
            campaignPanel->At("LevelSlider/LvFrame/upgradeFX").Show();
        }
        ShowExp(gain, left);
    }
}

// Exp is rounded as in the level test of CountExpUp, so the text and the change of level agree.
// The reward left is cut instead, and reads +0 below one point.
void LevelCompleteWindow::ShowExp(const ExpGain& gain, float rewardLeft) const {
    Node& gauge = campaignPanel->At("LevelSlider");
    ShowGauge(gauge.Require<Slider>(), Ratio(gain.exp, gain.target),
              fmt::format("{} / {}", RoundToInt(gain.exp), RoundToInt(gain.target)));
    SetText(gauge, "LvFrame/_level", gain.level);
    SetText(gauge, "_rewardExp", fmt::format("+{}", CutToInt(rewardLeft)));
}

void LevelCompleteWindow::ShowPlayerLevelInfoPanel() {
    // Shows the stored values, which already include the run's experience even while the bar is
    // still counting.
    const Provider& provider = *Provider::Instance();
    SetText(*playerLevelInfoPanel, "Window/LvFrame/_level", provider.playerLevel);
    SetText(*playerLevelInfoPanel, "Window/_exp",
            fmt::format("{} / {}", provider.playerExp, provider.playerExpToLevel));
    playerLevelInfoPanel->Show();
}

void LevelCompleteWindow::OfferBonus() {
    if (!isWin || !Level::Instance()->canIncreaseRewardForADS || !AdsManager::Instance()->RewardedIsLoaded()) return;
    // The roll is for the plain bonus; a failed roll gives the super one.
    const bool superReward = !Common::IsSuccesfullChance(kPlainBonusChance);
    if (const Ref<Node> panel = WinPanel()) panel->At(BonusButton(superReward)).Show();
}

void LevelCompleteWindow::ButtonBonusReward(bool superReward) {
    // Hidden before the ad is offered, so a second tap cannot ask for another. Both panels are
    // covered, whichever one is in use.
    for (const Ref<Node>& panel : {campaignPanel, eventPanel}) panel->At(BonusButton(superReward)).Hide();
    OfferRewardForAd(*this, [this, superReward] { AddConsumablesBonusCount(superReward ? 2 : 1); });
}

void LevelCompleteWindow::AddConsumablesBonusCount(int bonusCount) {
    // The list is tested first, so a level without tiles does not use up the one bonus.
    if (!TileList() || std::exchange(_receivedExtraBonus, true)) return;
    for (const auto& tile : TileList()->ChildrenWith<RewardFabItem>()) {
        const std::string& ident = tile->item->ident;
        if (ident != "gold" && ident != "diamond" && ident != "heroRune") continue;
        // Pays from tile->count before AddVisualBonus raises it: 100 gold with a bonusCount of 2
        // pays 200 more, and the tile then reads 300. In the other order it would pay 600.
        PayReward(*tile->item, CutToInt(static_cast<double>(tile->count) * bonusCount), -1);
        tile->AddVisualBonus(bonusCount);
    }
    Provider::Instance()->AddWatchedAds();
    CollectAnalytics::Instance()->LogEvent(fmt::format("Get_End_Level_Bonus_x{}", bonusCount + 1));
    PostponeInterstitial();
}

void LevelCompleteWindow::ButtonContinue() {
    // A second tap would start a second ReturnToHub beside the first.
    if (std::exchange(isLeaving, true)) return;
    // Comes before SaveGame, so that what it changes in the Provider is in place when the game is
    // saved.
    if (isWin) NoteWonLevel(lvlName);
    UI::Instance()->loadingPanel->Show();
    SaveGameModule::Instance()->SaveGame();
    Run(ReturnToHub());
}

Routine LevelCompleteWindow::ReturnToHub() {
    // The waits run on real time, so they pass whatever the time scale is; the scale goes back to
    // 1 just before the hub loads.
    co_await WaitReal(0.1f);
    ShowLevelEndInterstitial(lvlName);
    co_await WaitReal(0.2f);
    Time::SetScale(1);
    LoadScene("Hub");
}

}  // namespace merinth
