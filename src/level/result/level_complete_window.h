#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class GameItem;
struct ItemReward;
class RewardFabItem;

/// The result of a run, and the only place where a run reaches the player's stored state.
class LevelCompleteWindow : public Widget {
public:
    /// Ends the run and pays it. Only the first call does anything.
    void ShowWindow(bool win);
    void ButtonContinue();
    void ButtonBonusReward(bool superReward);
    void BeginExpIncrease();
    void ShowRewardFabs();
    void ShowPlayerLevelInfoPanel();

    Ref<Node> campaignPanel, campaignRewardsContent;
    Ref<Node> eventPanel, eventRewardsContent;
    Ref<Node> losePanel, loseRewardsContent;
    Ref<RewardFabItem> rewardFab;
    Ref<Node> playerLevelInfoPanel, rewardItemInfoPanel;
    bool isWin = false;

private:
    struct Payout;

    /// The player's level and experience as they were before the run, counted up by the animation.
    struct ExpGain {
        int level = 0;
        float exp = 0, target = 0, reward = 0;
    };

    void UpdateWindow();
    void WinEvent();
    Payout WinCampaign();
    void Pay(const Payout& payout);
    void PayAndShow(const ItemReward& reward);
    void AddTile(GameItem& item, int count, int grade);
    void OfferBonus();
    void AddConsumablesBonusCount(int bonusCount);
    /// The panel and tile list of this run's result; empty for the kinds of level that have none.
    Ref<Node> WinPanel() const;
    Ref<Node> TileList() const;
    void ShowExp(const ExpGain& gain, float rewardLeft) const;
    Routine CountExpUp(ExpGain gain);
    Routine ReturnToHub();

    std::string lvlName;
    ExpGain expGain;
    bool _receivedExtraBonus = false;
    bool isLeaving = false;
};

}  // namespace merinth
