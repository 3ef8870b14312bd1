/*
 * Declares the service interfaces and their enums to the engine in one place, apart from the
 * classes that implement them.
 */
#include "engine/platform/services/ad_service.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/game_services.h"
#include "engine/platform/services/notification_service.h"
#include "engine/scene/declare.h"

namespace merinth {

// The enumerators are repeated here by name, so a change to an enum in its header needs the same
// change here.
ENUM(AdFormat, Interstitial, Rewarded);
ENUM(GameServices::SignInStatus, Success, Canceled, Unavailable);
ENUM(NotificationImportance, Low, Default, High);

COMPONENT(AdListener, Component) {}
COMPONENT(AdService, Component) {
    FIELDS(onInitialized);
}
COMPONENT(AnalyticsService, Component) {}
COMPONENT(GameServices, Component) {}
COMPONENT(NotificationService, Component) {}

}  // namespace merinth
