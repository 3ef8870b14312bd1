/*
 * Passes a screen's showing and hiding on to the hub: Perform drives the menu bar, and the avatar
 * settings drive the hero model and the landscape. The settings are fields of each screen, and
 * None leaves that part of the hub as it was.
 */
#include "hub/shell/hub_screen.h"

#include "engine/scene/declare.h"
#include "hub/shell/hub_ui.h"

namespace merinth {

ENUM(HubScreen::MenuAction, None, ShowMenu, HideMenu, EnableMenu, DisableMenu);
ENUM(HubScreen::MainAvatarAction, None, Show, Hide);

COMPONENT(HubScreen, Widget) {
    FIELDS(hubMenuAfterShowScreen, hubMenuAfterHideScreen, avatarAfterShowScreen, avatarAfterHideScreen);
    OPERATIONS(ShowScreen, HideScreen, UpdateScreen);
}

namespace {

void Perform(HubScreen::MenuAction action) {
    switch (action) {
        case HubScreen::MenuAction::None: return;
        case HubScreen::MenuAction::ShowMenu: return Hub().ShowMenu();
        case HubScreen::MenuAction::HideMenu: return Hub().HideMenu();
        case HubScreen::MenuAction::EnableMenu: return Hub().EnableMenu();
        case HubScreen::MenuAction::DisableMenu: return Hub().DisableMenu();
    }
}

}  // namespace

void HubScreen::ShowScreen() {
    Perform(hubMenuAfterShowScreen);
    if (avatarAfterShowScreen == MainAvatarAction::None) return;
    // Past the None test the landscape is shown for Hide as well as for Show, and only the hero
    // model differs. HideScreen switches the two together instead.
    Hub().playerModelMain->SetActive(avatarAfterShowScreen == MainAvatarAction::Show);
    Hub().terrain->Show();
}

void HubScreen::HideScreen() {
    Perform(hubMenuAfterHideScreen);
    if (avatarAfterHideScreen != MainAvatarAction::None)
        Hub().SetHomeVisible(avatarAfterHideScreen == MainAvatarAction::Show);
}

}  // namespace merinth
