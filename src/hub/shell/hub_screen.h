#pragma once

#include "engine/ui/widget.h"

namespace merinth {

/// A screen of the hub. Its base show and hide only tell the menu bar and the hero model what to do.
class HubScreen : public Widget {
public:
    enum class MenuAction { None, ShowMenu, HideMenu, EnableMenu, DisableMenu };
    enum class MainAvatarAction { None, Show, Hide };

    virtual void ShowScreen();
    virtual void HideScreen();
    virtual void UpdateScreen() {}
    /// How many things wait here for the player; above 0, its entry wears a badge. Asked of hidden screens too.
    virtual int GetMarkerCount() const { return 0; }
    /// The last step of the hub's start sequence, for hidden screens too.
    virtual void OnHubStart() {}
    /// Only the village knows.
    virtual std::string BuildingName(const std::string& ident) const { return ident; }

    MenuAction hubMenuAfterShowScreen = MenuAction::None;
    MenuAction hubMenuAfterHideScreen = MenuAction::None;
    MainAvatarAction avatarAfterShowScreen = MainAvatarAction::None;
    MainAvatarAction avatarAfterHideScreen = MainAvatarAction::None;
};

}  // namespace merinth
