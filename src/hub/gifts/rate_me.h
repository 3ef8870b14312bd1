#pragma once

#include "engine/ui/widget.h"

namespace merinth {

/// Asks for one to five stars, and pays its reward once.
class RateMe : public Widget {
public:
    void ShowRateMePanel(const std::string& reason);
    /// From 1 to 5.
    void ClickOnStar(int index);
    void ConfirmRateAndroid();
    /// The iOS store's button stays hidden, and does nothing.
    void ConfirmRateIOS() {}
    void RejectRate();

    Ref<Node> rateMePanel, delayPanel, rewardPanel;
    /// Each star's first child is its lit look.
    Ref<Node> starsContainer;
    Ref<Node> buttonRate;
    int estimate = 0;
    std::string showReason;

private:
    Routine ShowRewardPanel();
    void ShowPage(const Ref<Node>& page) const;
    void Report(int result) const;
};

/// Does nothing while the store has no address.
void OpenStorePage();

}  // namespace merinth
