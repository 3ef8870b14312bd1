/*
 * Sets up notifications in one delayed pass: it cancels the old ones, registers the channels,
 * sends the reminders marked for automatic creation, then settles the permission. Start launches
 * the pass only with consent, while InitializeMobileNotifications makes no such check itself. The
 * player's answer is kept in Settings and steers later passes.
 */
#include "toolkit/notifications/notifications_engine.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "toolkit/consent.h"

namespace merinth {

COMPONENT(NotificationsEngine, Component) {
    FIELDS(InitializeOnStart, bd, service);
    OPERATIONS(InitializeMobileNotifications, ClearAllNotifications);
}

namespace {

constexpr Seconds kSetUpDelay{1};
constexpr const char* kIcon = "main_large";
constexpr int kBadgeNumber = 100;

constexpr const char* kPermission = "mobile_system_notifications";
constexpr int kNotAsked = -1;
constexpr int kDenied = 0;
constexpr int kAllowed = 1;

}  // namespace

void NotificationsEngine::CreateNotificationChannel(const std::string& name) {
    // The lower-case name is the id. CreateNotification lowers its channel in the same way, so a
    // reminder for "Daily" finds the channel "daily".
    service->RegisterChannel({ToLower(name), name, "Remember notifications", NotificationImportance::High});
}

void NotificationsEngine::CreateNotification(std::string_view channel, std::string title, std::string text,
                                             DateTime deliveryTime) {
    service->Send({.channelId = ToLower(channel),
                   .title = std::move(title),
                   .text = std::move(text),
                   .smallIcon = kIcon,
                   .largeIcon = kIcon,
                   .deliveryTime = deliveryTime,
                   .number = kBadgeNumber,
                   .autoCancel = true});
}

void NotificationsEngine::Start() {
    if (InitializeOnStart && Consent::IsGiven()) InitializeMobileNotifications();
}

Routine NotificationsEngine::SetUp() {
    co_await Wait(kSetUpDelay);
    ClearAllNotifications();
    // Channels come before reminders, which refer to them by id.
    for (const MobileNotificationChannel& channel : bd->channels) CreateNotificationChannel(channel.channelName);
    for (const MobileNotification& entry : bd->notifications)
        if (entry.createAfterNotificationsEngineInitialized)
            CreateNotification(entry.channel, entry.GetTitle(), entry.GetText(),
                               entry.CreateDateTimeForAutoInitialize());

    // A missing setting reads as not asked. After a denial neither Initialize nor the request
    // runs, so the player is not asked again.
    const int permission = Settings::GetInt(kPermission, kNotAsked);
    if (permission != kDenied) service->Initialize();
    if (permission == kNotAsked) co_await AskPermission();
}

Routine NotificationsEngine::AskPermission() {
    using enum NotificationService::Permission;
    service->RequestPermission();
    while (service->PermissionStatus() == Pending) co_await NextFrame();

    const bool isAllowed = service->PermissionStatus() == Allowed;
    if (isAllowed) service->Initialize();
    // Stored only once an answer has come. If the routine is stopped while the status is pending,
    // the next pass asks again.
    Settings::SetInt(kPermission, isAllowed ? kAllowed : kDenied);
}

}  // namespace merinth
