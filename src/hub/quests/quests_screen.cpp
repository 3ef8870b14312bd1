/*
 * Draws the main quest, the daily tasks, the achievements and the gauge of watched advertisements,
 * and pays what the player claims. A claim first checks that its goal is due, then pays, marks the
 * goal as taken and ends in FinishClaim, which redraws the sections and saves. Daily tasks and
 * achievements also pass through ShowClaimed, which opens the popup and may keep the reward in
 * _targetAdReward; SendAdRewardToPlayer pays that a second time and empties it. Main quests use
 * the hub's own reward popup and get no such offer.
 */
#include "engine/core/random.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "hub/shell/deals.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "hub/shell/panel_screen.h"
#include "hub/shell/tabs.h"
#include "level/interface/gauge.h"
#include "state/ads/reward_offer.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quest.h"
#include "state/goals/global_main_quests.h"
#include "state/idents.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"
#include "state/player/provider.h"
#include "toolkit/behaviours/ping_pong_color.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

namespace {

// Text numbers for the localizer: the first labels the button of a finished main quest, the second
// that of one still running.
constexpr int kClaimText = 141, kInProgressText = 243;
// The count lives in the settings, not in a field, so it does not start again with a new screen
// object.
constexpr const char* kClaimsSinceDoubleOffer = "DAILY_SCREEN_DOUBLE_REWARD_BUTTON";

// The text is passed apart from the numbers, since a daily row does not always print both of them.
void ShowProgress(const Node& row, int current, int target, const std::string& count) {
    ShowGauge(row.At("ProgressSlider").Require<Slider>(), Ratio(current, target), count);
}

// Without a current quest there is nothing to claim. The markers and the claim itself share this
// test, so they cannot disagree.
bool MainQuestIsClaimable() {
    const GlobalMainQuest* quest = GlobalMainQuests::Instance()->GetCurrentQuest();
    return quest && quest->QuestIsComplete();
}

/// The template of the enemy that the quest is about; empty for the other kinds.
Ref<Node> QuestEnemy(const GlobalMainQuest& quest) {
    if (quest.questType == GlobalMainQuest::QuestType::DefeatArenaEnemy)
        return BD::Instance()->gladiatorEventBD->Opponent(quest.targetArenaEnemy).enemyObject;
    if (quest.questType == GlobalMainQuest::QuestType::KillEnemy) return Template(quest.targetEnemy);
    return {};
}

}  // namespace

/// Where the rewards of the main quests, the daily tasks and the achievements are claimed.
class QuestsScreen : public PanelScreen {
public:
    // The enemy's model stands in a slot that is shown and hidden separately from the panel. This
    // call and the one in HideScreen belong together, or the slot would stay visible after the
    // screen is left.
    void ShowScreen() override {
        PanelScreen::ShowScreen();
        enemySlotForAvatar->Show();
    }

    void HideScreen() override {
        PanelScreen::HideScreen();
        enemySlotForAvatar->Hide();
    }

    void UpdateScreen() override {
        UpdateMainQuestsSection();
        UpdateDailySection();
        UpdateAchievementsSection();
        UpdateAdsSection();
        UpdateHelpMarkersOnMenuButtons();
    }

    // The marker is 0 or 1, however many rewards are waiting.
    int GetMarkerCount() const override { return HaveHelpMarker(); }
    bool HaveHelpMarker() const {
        const Achievements& goals = *Achievements::Instance();
        return MainQuestIsClaimable() || goals.HasDailyActivity() || goals.HasCompleteAchievement();
    }

    void SwitchCategory(const std::string& category) {
        SetText("Header/Label", SwitchTab(*menu, At("Window"), category));
    }

    void ClickCompleteMainQuest() {
        if (!MainQuestIsClaimable()) return;
        // Paid first, because the rewards are read from the current quest, which the next call
        // completes.
        Hub().universalRewardPopup->Show(PayRewards(GlobalMainQuests::Instance()->GetCurrentQuest()->rewards));
        GlobalMainQuests::Instance()->CompleteCurrentQuest();
        FinishClaim();
    }

    void GetDailyReward(int index) {
        DailyTask& task = Achievements::Instance()->dailyTasks.at(index);
        if (!task.CanBeClaimed()) return;
        // Marked before FinishClaim, so that the redrawn row shows the task as taken and the save
        // includes it.
        task.getReward = true;
        // One reward is drawn at random. If it is the gold, its amount is the one
        // UpdateDailySection last wrote into the list.
        ShowClaimed(PayReward(Random::Pick(possibleDailyRewards)));
        // The claim is itself progress, both for the main quests and for the "daily" achievement.
        // It is counted before FinishClaim, so those sections are redrawn with it.
        GlobalMainQuests::AddQuestProgress_GetDailyQuestReward();
        Achievements::Instance()->AddAchievementProgress("daily", 1);
        FinishClaim();
    }

    void GetAchievementReward(const std::string& achivIdent) {
        Achievement& achievement = RequireIdent(Achievements::Instance()->achievements, achivIdent);
        if (!achievement.IsCurrentStepComplete()) return;
        // The count is asked for while the finished step is still the current one; only then is
        // the step closed.
        ShowClaimed(PayReward(*Common::Instance()->diamondsItem, achievement.GetRewardCount(), 0));
        achievement.SetCurrentStepComplete();
        FinishClaim();
    }

    // Nothing is paid here. The payment is handed over as a callback, for the advertisement's side
    // to run.
    void GetDoubleRewardForAd() {
        OfferRewardForAd(
            *this, [this] { SendAdRewardToPlayer(); }, _targetAdReward ? 1 : 0);
    }

    void SendAdRewardToPlayer() {
        if (!_targetAdReward) return;
        // The exchange empties the offer in the same step that pays it, so a second call finds no
        // item and returns above.
        PayReward(*std::exchange(_targetAdReward, {}), _countAdReward, -1);
        popUpPanel->Hide();
        FinishAdReward("Get_Daily_Section_Reward_For_Ad");
        UpdateAdsSection();
    }

    Ref<Node> mainQuestsPanel, mainQuestsRewardsContent, mainQuestsButtonComplete;
    Ref<Slider> mainQuestsProgressSlider, adsSlider;
    /// One row for each daily task, in their order.
    Ref<Node> dailyQuestsContent;
    /// The first is gold, whose amount follows the player's level.
    std::vector<ItemReward> possibleDailyRewards;
    Ref<Node> achievementsContent, achievementFab;
    Ref<Node> menu, popUpPanel, enemySlotForAvatar;

private:
    void UpdateMainQuestsSection() {
        const GlobalMainQuest* quest = GlobalMainQuests::Instance()->GetCurrentQuest();
        // One of the two panels shows: the quest, or the notice for a player who has no quest
        // left.
        mainQuestsPanel->At("CompletePanel").SetActive(!quest);
        Node& panel = mainQuestsPanel->At("QuestPanel");
        panel.SetActive(quest);
        if (!quest) return;

        const VELMLocalizator& texts = *VELMLocalizator::Instance();
        SetText(panel, "Quest/Head", texts.Upper(quest->GetQuestName()));
        SetText(panel, "Quest/Descr", texts.Upper(quest->GetQuestDescr()));
        panel.At("Quest/Descr").SetActive(!quest->GetQuestDescr().empty());
        ShowQuestPicture(panel.At("IconBack"), *quest);
        ShowGauge(*mainQuestsProgressSlider, Ratio(quest->currProgress, quest->targetProgress),
                  quest->GetQuestProgressText(true));

        // The tiles are reused, not made. All are switched off first, so that a quest with two
        // rewards does not keep the third tile of the one before it.
        Common::DisableAllChildsInParent(*mainQuestsRewardsContent);
        for (int i = 0; const ItemReward& reward : quest->rewards)
            FillRewardTile(mainQuestsRewardsContent->Child(i++), {reward.item, 0, reward.rewardCount});

        const bool isDone = quest->QuestIsComplete();
        SetInteractable(*mainQuestsButtonComplete, ".", isDone);
        SetText(*mainQuestsButtonComplete, ".",
                isDone ? VELMLocalizator::GetUpperText(kClaimText) : VELMLocalizator::GetText(kInProgressText));
        mainQuestsButtonComplete->Require<PingPongColor>().SetEnabled(isDone);
    }

    // A quest about an enemy shows a model, any other shows its icon.
    void ShowQuestPicture(const Node& frame, const GlobalMainQuest& quest) {
        const Ref<Node> enemy = QuestEnemy(quest);
        frame.At("EnemyAvatar").SetActive(static_cast<bool>(enemy));
        frame.At("Icon").SetActive(!enemy);
        SetSprite(frame, "Icon", quest.GetQuestIcon());
        // Removed at every redraw, also when the new quest has no enemy; otherwise models would
        // pile up in the slot. The name "model", given to the copy below, is how it is found
        // again.
        if (const Ref<Node> former = enemySlotForAvatar->Find("model")) former->Destroy();
        if (!enemy) return;
        Node& model = Instantiate(enemy->Child(0), enemySlotForAvatar->Position(), kNoRotation, enemySlotForAvatar);
        model.name = "model";
        model.localScale = Vec3(1);
    }

    void UpdateDailySection() {
        // Level 1 gives 1000 gold and level 10 gives 3700. The list needs at least one entry, or
        // at() throws.
        possibleDailyRewards.at(0).rewardCount = Provider::Instance()->playerLevel * 300 + 700;
        for (int i = 0; const DailyTask& task : Achievements::Instance()->dailyTasks) {
            const Node& row = dailyQuestsContent->Child(i++);
            // A task at 2 of 5 prints "2 / 5"; once it is full or claimed, its gauge prints just
            // "5".
            const bool isOpen = task.currProgress < task.targetProgress && !task.getReward;
            ShowProgress(row, task.currProgress, task.targetProgress,
                         isOpen ? fmt::format("{} / {}", task.currProgress, task.targetProgress)
                                : std::to_string(task.targetProgress));
            row.Require<Image>().SetEnabled(!task.getReward);
            row.At("INDICATOR").SetActive(task.CanBeClaimed());
            row.At("ButtonBack/ButtonGet").SetActive(task.CanBeClaimed());
            row.At("ButtonBack/ProgressText").SetActive(isOpen);
            row.At("ButtonBack/COMPLETE").SetActive(task.getReward);
        }
    }

    void UpdateAchievementsSection() {
        // Comes first, because the rows below read the progress that it refreshes.
        Achievements::Instance()->UpdateCurrProgressForSpecialAchievements();
        // Built anew each time, since the steps move on and a fully completed achievement drops
        // out of the list.
        achievementsContent->DestroyChildren();
        for (const Achievement& achievement : Achievements::Instance()->achievements) {
            if (achievement.IsFullyComplete()) continue;
            Node& row = Instantiate(*achievementFab, achievementsContent);
            row.name = achievement.ident;
            SetText(row, "RewardBack/_count", fmt::format("x{}", achievement.GetRewardCount()));
            SetText(row, "Descr", VELMLocalizator::GetText(achievement.localizationDescrKey));
            const int target = achievement.GetTargetProgress(achievement.showClampedProgress);
            // Progress beyond the target is cut off: 12 of 10 reads "10 / 10".
            const int current = std::min(achievement.GetCurrentProgress(achievement.showClampedProgress), target);
            ShowProgress(row, current, target, fmt::format("{} / {}", current, target));
            row.Child(0).SetActive(achievement.IsCurrentStepComplete());
            row.At("ButtonBack/ButtonGet").SetActive(achievement.IsCurrentStepComplete());
            // The ident is copied into the handler, which runs long after this loop has ended.
            SetOnClick(row, "ButtonBack/ButtonGet", [this, ident = achievement.ident] { GetAchievementReward(ident); });
        }
    }

    void UpdateAdsSection() const {
        const int watched = Provider::Instance()->watchedAds;
        ShowGauge(*adsSlider, Ratio(watched, Provider::kAdsForBonus),
                  fmt::format("{} / {}", watched, Provider::kAdsForBonus));
    }

    void UpdateHelpMarkersOnMenuButtons() const {
        // These are the three tests of HaveHelpMarker, so the screen's own marker is lit exactly
        // when one of these is.
        menu->At("MAIN_QUESTS/Marker").SetActive(MainQuestIsClaimable());
        menu->At("DAILY/Marker").SetActive(Achievements::Instance()->HasDailyActivity());
        menu->At("ACHIEVEMENTS/Marker").SetActive(Achievements::Instance()->HasCompleteAchievement());
    }

    /// Every fourth claim may be had again for an advertisement.
    static bool ShowDoubleRewardButton() {
        // Stored counts of 0, 1 and 2 become 1, 2 and 3 and offer nothing; 3 goes back to 0 and
        // makes the offer. Asking moves the count, so it may be asked only once for a claim.
        const int claims = Settings::GetInt(kClaimsSinceDoubleOffer);
        Settings::SetInt(kClaimsSinceDoubleOffer, claims < 3 ? claims + 1 : 0);
        return claims > 2;
    }

    void ShowClaimed(const TripleList& paid) {
        const bool offersDouble = ShowDoubleRewardButton();
        // Without a new offer the item is cleared, so an earlier offer that was left unused cannot
        // be paid after this claim.
        _targetAdReward = offersDouble ? paid.value1 : nullptr;
        _countAdReward = paid.value3;
        FillRewardTile(popUpPanel->At("Window/SLOTS/Slot"), paid);
        popUpPanel->At("Window/ButtonGetDouble").SetActive(offersDouble);
        popUpPanel->Show();
    }

    // The last step of all three claims: the redraw and the save must see the goal already marked
    // as taken.
    void FinishClaim() {
        UpdateScreen();
        RedrawHomeAndSave();
    }

    // Empty while no second payment is open; the count below matters only while this is set.
    Ref<GameItem> _targetAdReward;
    int _countAdReward = 0;
};

COMPONENT(QuestsScreen, HubScreen) {
    FIELDS(mainQuestsPanel, mainQuestsRewardsContent, mainQuestsButtonComplete, mainQuestsProgressSlider, adsSlider,
           dailyQuestsContent, possibleDailyRewards, achievementsContent, achievementFab, menu, popUpPanel,
           enemySlotForAvatar);
    OPERATIONS(SwitchCategory, ClickCompleteMainQuest, GetDailyReward, GetAchievementReward, GetDoubleRewardForAd,
               SendAdRewardToPlayer);
}

}  // namespace merinth
