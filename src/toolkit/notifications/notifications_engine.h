#pragma once

#include "engine/platform/services/notification_service.h"
#include "toolkit/notifications/mobile_notifications_bd.h"

namespace merinth {

/// Rebuilds the schedule of reminders at every start, once the player has given consent.
class NotificationsEngine : public Component, public Singleton<NotificationsEngine, WhenAbsent::Quiet> {
public:
    void InitializeMobileNotifications() { Run(SetUp()); }
    void ClearAllNotifications() { service->CancelAll(); }
    void CreateNotificationChannel(const std::string& name);
    void CreateNotification(std::string_view channel, std::string title, std::string text, DateTime deliveryTime);

    bool InitializeOnStart = true;
    Ref<MobileNotificationsBD> bd;
    Ref<NotificationService> service;

private:
    void Start() override;
    Routine SetUp();
    Routine AskPermission();
};

}  // namespace merinth
