#include "hub/shell/level_launch.h"

#include "engine/scene/world.h"
#include "hub/shell/hub_ui.h"
#include "state/catalogue/level_bd.h"
#include "state/player/provider.h"
#include "toolkit/ads/ads_manager.h"

namespace merinth {

bool RequireEnergy(int needed) {
    const bool hasEnough = Provider::Instance()->energy >= needed;
    if (!hasEnough) Hub().ShowEnergyPopup();
    return hasEnough;
}

void LaunchLevel(LevelBD& level, int energyCost, int eventLevelIndex) {
    HubUI& hub = Hub();
    if (hub.loadingPanel->IsActive()) return;
    AdsManager::Instance()->DestroyBanner();
    hub.loadingPanel->Show();

    Provider& provider = *Provider::Instance();
    provider.targetLevel = level;
    provider.eventLevelIndex = eventLevelIndex;
    provider.RemoveEnergy(energyCost);
    // One frame later, so that the loading panel is what stays in view during the load.
    hub.AfterReal(0, [scene = level.LevelSceneName] { LoadScene(scene); });
}

}  // namespace merinth
