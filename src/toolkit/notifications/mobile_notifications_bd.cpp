/*
 * Works out a reminder's wording and due time on demand: the texts are looked up when they are
 * asked for, and the delay counts from the device's clock at the moment of the call.
 */
#include "toolkit/notifications/mobile_notifications_bd.h"

#include "engine/platform/device.h"
#include "engine/scene/declare.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

RECORD(MobileNotificationChannel) {
    FIELDS(channelName);
}

RECORD(MobileNotification) {
    FIELDS(ident, createAfterNotificationsEngineInitialized, channel, localizTitle, localizText, nowAddDays,
           nowAddHours, nowAddMinutes);
}

COMPONENT(MobileNotificationsBD, Component) {
    FIELDS(channels, notifications);
}

constexpr int kNoText = -1;
constexpr const char* kProductName = "Merinth";

std::string MobileNotification::GetTitle() const {
    return localizTitle == kNoText ? kProductName : VELMLocalizator::GetText(localizTitle);
}

std::string MobileNotification::GetText() const {
    return localizText == kNoText ? "- NEED SET LOCALIZ TEXT ID -" : VELMLocalizator::GetText(localizText);
}

DateTime MobileNotification::CreateDateTimeForAutoInitialize() const {
    using namespace std::chrono;
    // Fractions count and the three parts add up, so 1.5 days and 2 hours make 38 hours. The sum
    // is in floating point, hence the rounding to whole milliseconds.
    const auto distance = nowAddDays * days(1) + nowAddHours * hours(1) + nowAddMinutes * minutes(1);
    return Device::Now() + round<milliseconds>(distance);
}

}  // namespace merinth
