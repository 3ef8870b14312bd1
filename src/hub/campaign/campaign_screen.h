#pragma once

#include "hub/shell/hub_screen.h"

namespace merinth {

/// The home screen: the Play button, the ways into the other screens with their badges, and the current main quest.
class CampaignScreen : public HubScreen {
public:
    void ShowScreen() override;
    void HideScreen() override { GetNode().Hide(); }
    void UpdateScreen() override;
    void ButtonPlay();
    /// For testers: offers 100 gold for an advertisement, and neither saves nor counts the advertisement.
    void TestAd_Show();
    void TestAd_Reward();

    Ref<Node> globalMainQuestPanel;
    Ref<Node> dailyMarker, questsMarker, blackMarketMarker, rouletteMarker, giftsMarker;

private:
    void UpdateBlackMarket();
    void UpdateMainQuest();
};

}  // namespace merinth
