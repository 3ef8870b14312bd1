#pragma once

#include "engine/scene/component.h"

namespace merinth {

class DebuggerEngine;

struct StoreConfig {
    /// Whether the app's version is to be checked against the store's; nothing reads it yet.
    enum class CheckVersionMethod { NoCheck, CheckIfPossible, MustCheck };

    std::string storeUrl;
    CheckVersionMethod checkVersionMethod = CheckVersionMethod::CheckIfPossible;
};

/// The addresses that the game opens or fetches.
class ApplicationCommonData : public Component {
public:
    static const StoreConfig& CurrentStoreConfig();
    static std::string GetCurrentStoreURL();
    static std::string GetPrivacyPolicyURL();
    static std::string GetGameDataURL();

    StoreConfig storeSteam, storeVkPlay, storeEpicGames, storeGog, storeGooglePlay, storeAppleAppStore, storeRuStore;
    StoreConfig storeAppBazar, storeHuaweiAppGallery, storeXiaomiGetApps, storeSamsungGalaxyStore, storeOneStore;
    std::string privacyPolicyUrl;
    /// The remote settings text.
    std::string gameDataUrl;
    Ref<DebuggerEngine> velmDebugger;
};

}  // namespace merinth
