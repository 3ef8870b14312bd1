#pragma once

#include "hub/shell/hub_screen.h"

namespace merinth {

/// A hub screen that fills itself in and switches its node on when shown, and switches it off when hidden.
class PanelScreen : public HubScreen {
public:
    void ShowScreen() override {
        HubScreen::ShowScreen();
        UpdateScreen();
        GetNode().Show();
    }

    void HideScreen() override {
        HubScreen::HideScreen();
        GetNode().Hide();
    }
};

}  // namespace merinth
