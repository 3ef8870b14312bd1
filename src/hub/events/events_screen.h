#pragma once

#include <vector>

#include "hub/shell/hub_screen.h"

namespace merinth {

class Text;

/// Lists the standing events, and draws the contracts that come and go.
class EventsScreen : public HubScreen {
public:
    void ShowScreen() override;
    void HideScreen() override;
    void UpdateRegularEvents();
    void UpdateSpecialEvents();
    void HideNewEventsInformer();

    /// The arena, the gold mine, the astral tower and the quarry, in this order.
    std::vector<Ref<Node>> regularEventsPanels;
    /// Each is named like its contract's record.
    std::vector<Ref<Node>> specialEventsPanels;
    Ref<Node> newEventsInformer;
    Ref<Text> newEventsTimerText;

private:
    void DrawContract();
};

}  // namespace merinth
