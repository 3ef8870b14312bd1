#pragma once

#include "hub/shell/panel_screen.h"
#include "state/items/item_reward.h"

namespace merinth {

/// A screen with the gift of the day: one of three bundles, for an advertisement.
class DailyGiftScreen : public PanelScreen {
public:
    void UpdateScreen() override;

    virtual void GetDailyAdGifts() = 0;
    void SendDailyGiftToPlayer();
    void ShowPopUp(const std::vector<TripleList>& rewards) const;

    Ref<Node> content;
    /// One for each bundle, with its tiles under "REWARDS".
    std::vector<Ref<Node>> dailyOffersPanels;
    Ref<Node> rewardPopUp;
};

}  // namespace merinth
