/*
 * Pays two kinds of daily reward: one for each step of time played today, and one for the next day
 * of the login track. Provider holds the flags, the time and the day number, and the tables here
 * say what is paid. Both claims check that they are due, mark themselves as taken and then hand
 * over to Claim, which pays, redraws and saves. The time section is also redrawn on every frame,
 * the login section only by UpdateScreen.
 */
#include "engine/scene/declare.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "hub/shell/deals.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/item_tile.h"
#include "hub/shell/panel_screen.h"
#include "hub/shell/tabs.h"
#include "state/common.h"
#include "state/goals/global_main_quests.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"
#include "state/player/provider.h"

namespace merinth {

namespace {

int LoginGold() {
    // Level 1 gives 1000 gold and level 10 gives 4150.
    return Provider::Instance()->playerLevel * 350 + 650;
}

}  // namespace

struct LoginDay {
    std::vector<ItemReward> rewards;
};

/// The seven-day login track, and the rewards for time played today. Gold in either table is the login gold, which
/// follows the player's level.
class DailyScreen : public PanelScreen {
public:
    void UpdateScreen() override {
        UpdateTimeSpentSection();
        UpdateLoginSection();
        menu->At("TIME_SPENT/Marker").SetActive(HasClaimableStep());
        menu->At("LOGIN/Marker").SetActive(!Provider::Instance()->dailyRewardGet);
    }

    int GetMarkerCount() const override { return HaveHelpMarker(); }
    bool HaveHelpMarker() const { return HasClaimableStep() || !Provider::Instance()->dailyRewardGet; }

    void SwitchCategory(const std::string& category) {
        SetText("Header/Label", SwitchTab(*menu, At("Window"), category));
    }

    void GetTimeSpentReward(int index) {
        // The button can be pressed at any time, so the claim is checked here; a step too early or
        // already taken does nothing.
        if (!IsClaimable(index)) return;
        // Marked before Claim, whose redraw and save must already see the step as taken.
        Provider::Instance()->TimeSpentDailyGet(index) = true;
        GlobalMainQuests::AddQuestProgress_GetTimeSpentReward();
        Claim({rewardsForTimeSpent.at(index)});
    }

    void GetLoginReward() {
        Provider& provider = *Provider::Instance();
        if (!IsLoginRewardDue()) return;
        provider.dailyRewardGet = true;
        // The old number picks the day and the increment takes effect before Claim runs, so its
        // redraw already shows this day as complete. Claim gets its own copy of the rewards and
        // leaves the table as it was.
        Claim(loginDays.at(provider.dailyRewardNumber++).rewards);
    }

    Ref<Node> timeSpentPanel;
    Ref<Text> timeSpentText;
    Ref<Slider> timeSpentSlider;
    std::vector<ItemReward> rewardsForTimeSpent;
    /// Seconds of today's play, rising.
    std::vector<float> timeSpentTargetTime;
    /// One row for each of `loginDays`.
    Ref<Node> loginContent;
    std::vector<LoginDay> loginDays;
    Ref<Node> menu;

private:
    void Update() override { UpdateTimeSpentSection(); }

    bool IsLoginRewardDue() const {
        // Once the number reaches the length of the track nothing is due any more, which also
        // keeps at() in GetLoginReward within range.
        return !Provider::Instance()->dailyRewardGet && Provider::Instance()->dailyRewardNumber < std::ssize(loginDays);
    }

    bool IsClaimable(int step) const {
        Provider& provider = *Provider::Instance();
        // Steps share their index across the times, the rewards and Provider's flags, so the lists
        // must be kept in the same order and of the same length. Reaching the time exactly is
        // enough.
        return !provider.TimeSpentDailyGet(step) && provider.todayInGameTimeSpent >= timeSpentTargetTime.at(step);
    }

    bool HasClaimableStep() const {
        for (int step = 0; step < std::ssize(timeSpentTargetTime); ++step)
            if (IsClaimable(step)) return true;
        return false;
    }

    static int CountOf(const ItemReward& reward) {
        // A gold reward's own count in the table is ignored, both on the tile and in the payout.
        return reward.item->ident == "gold" ? LoginGold() : reward.rewardCount;
    }
    static void ShowTile(Node& tile, const ItemReward& reward) {
        FillRewardTile(tile, {reward.item, 0, CountOf(reward)});
    }

    void UpdateTimeSpentSection() const {
        Provider& provider = *Provider::Instance();
        timeSpentText->text = Common::GetTimeString(provider.todayInGameTimeSpent);
        timeSpentSlider->value = provider.todayInGameTimeSpent;
        for (int step = 0; step < std::ssize(rewardsForTimeSpent); ++step) {
            // The markers are numbered from 1, so step 0 is drawn in "Slider/Markers/1/Slot".
            Node& slot = timeSpentPanel->At(fmt::format("Slider/Markers/{}/Slot", step + 1));
            ShowTile(slot, rewardsForTimeSpent[step]);
            slot.At("FOCUS").SetActive(IsClaimable(step));
            slot.At("COMPLETE").SetActive(provider.TimeSpentDailyGet(step));
        }
    }

    void UpdateLoginSection() const {
        const int next = Provider::Instance()->dailyRewardNumber;
        for (int day = 0; day < std::ssize(loginDays); ++day) {
            const Node& row = loginContent->Child(day);
            // The rewards fill the slots from the first on, so a row needs at least as many slots
            // as its day has rewards.
            for (int i = 0; const ItemReward& reward : loginDays[day].rewards)
                ShowTile(row.At("SLOTS").Child(i++), reward);
            // With the number at 2, days 0 and 1 are past and shown as complete, and day 2 gets
            // the indicator until today's reward is taken.
            SetGroupEnabled(row, ".", day < next);
            row.At("COMPLETE").SetActive(day < next);
            row.At("INDICATOR").SetActive(day == next && IsLoginRewardDue());
        }
    }

    void Claim(std::vector<ItemReward> rewards) {
        // Puts the real gold amount into the copy before it is paid, so the player receives what
        // the tile showed.
        for (ItemReward& reward : rewards) reward.rewardCount = CountOf(reward);
        Hub().universalRewardPopup->Show(PayRewards(rewards));
        UpdateScreen();
        RedrawHomeAndSave();
    }
};

RECORD(LoginDay) {
    FIELDS(rewards);
}

COMPONENT(DailyScreen, HubScreen) {
    FIELDS(timeSpentPanel, timeSpentText, timeSpentSlider, rewardsForTimeSpent, timeSpentTargetTime, loginContent,
           loginDays, menu);
    OPERATIONS(SwitchCategory, GetTimeSpentReward, GetLoginReward);
}

}  // namespace merinth
