/*
 * Gives static access to the addresses in the one ApplicationCommonData that Common refers to, so
 * callers need no instance, but Common must exist before the first call.
 */
#include "state/startup/application_common_data.h"

#include "engine/platform/http.h"
#include "engine/scene/declare.h"
#include "state/common.h"
#include "toolkit/console/debugger_engine.h"

namespace merinth {

ENUM(StoreConfig::CheckVersionMethod, NoCheck, CheckIfPossible, MustCheck);

RECORD(StoreConfig) {
    FIELDS(storeUrl, checkVersionMethod);
}

COMPONENT(ApplicationCommonData, Component) {
    FIELDS(storeSteam, storeVkPlay, storeEpicGames, storeGog, storeGooglePlay, storeAppleAppStore, storeRuStore,
           storeAppBazar, storeHuaweiAppGallery, storeXiaomiGetApps, storeSamsungGalaxyStore, storeOneStore,
           privacyPolicyUrl, gameDataUrl, velmDebugger);
}

// The reference points into the component and is valid only as long as that lives;
// GetCurrentStoreURL returns a copy.
const StoreConfig& ApplicationCommonData::CurrentStoreConfig() {
    return Common::Instance()->applicationCommonData->storeGooglePlay;
}

std::string ApplicationCommonData::GetCurrentStoreURL() {
    return CurrentStoreConfig().storeUrl;
}

std::string ApplicationCommonData::GetPrivacyPolicyURL() {
    return Common::Instance()->applicationCommonData->privacyPolicyUrl;
}

// LoadPROCESS fetches this address, and takes an empty one to mean a game that starts offline.
std::string ApplicationCommonData::GetGameDataURL() {
    return Http::DataUrl(Common::Instance()->applicationCommonData->gameDataUrl);
}

}  // namespace merinth
