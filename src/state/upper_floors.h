#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// The hub, as the player's state sees it.
class HubView {
public:
    /// Null outside the hub. The pointer is for the current call only.
    static HubView* Current();
    /// `hub` must also be a HubView.
    static void Register(Component& hub);

    virtual ~HubView() = default;
    virtual void UpdateHeader() = 0;
    virtual void UpdateMenuMarkers() = 0;
    virtual void ShowRewardForAdsPopup() = 0;
    virtual void ShowSecretZonePopUp() = 0;
    virtual std::string BuildingName(const std::string& ident) const = 0;
};

/// In the editor, level objects skip their set-up and stay inert.
bool IsEditorOpen();
/// The editor counts as open for as long as this component lives.
void RegisterEditor(Component& editor);

}  // namespace merinth
